// An opened drawing written back into the form of the file it was read from:
// every group of that file as read, in its release and its encoding, with the
// drawing's own records over the ones they were read from (a layer's properties,
// an entity's layer and look, the current layer) and what the drawing gained
// since (layers, linetypes, entities and the blocks that draw them) added with
// handles above every handle of the file; $HANDSEED is above them all.
#pragma once
#include "dxfwrite/dxf_stream.h"
#include "dxfopen/kept_dxf_document.h"

#include <string>

// The release a save writes: the read file's, or one chosen for it (SAVEAS).
enum class DxfSaveRelease { AsRead, R12, R2000, R2018 };

// What a save of the read file would lose, in words that begin the sentence
// "... gingen verloren"; empty when it writes the file back whole.
std::string dxfWriteBackLacks(const DxfReadDocument& document,
                              DxfSaveRelease release = DxfSaveRelease::AsRead);

// False when the sink refused a write.
bool writeDxfBack(const DxfReadDocument& document, const DxfDrawingLinks& links,
                  const AcDbDatabase& drawing, DxfSink& sink,
                  DxfSaveRelease release = DxfSaveRelease::AsRead);
