// Every save of a drawing into a file goes through here: SAVE, SAVEAS and DXFOUT,
// QUIT's Ja (through hostSaveDrawingDxf) and a plug-in's save of a drawing it read
// (AcDbDatabase::saveBack). So each of them refuses what SAVE refuses, writes a
// partial file first and sweeps those a stopped save left, and keeps the file it
// replaces beside it, under its name with the extension .bak.
#pragma once
#include "drawing/kept_drawing_file.h"
#include "hostapi/database.h"

#include <string>

enum class DrawingSaveResult { kSaved, kRefused, kFailed };

// What the file is to the drawing: only a save into its own file leaves it
// unchanged, so that a copy under another name (DXFOUT) leaves its changes to be
// asked for.
enum class SavedFile {
    kCopy,       // unchanged only when the name leads to the drawing's own file
    kItsFile,    // the drawing's own file (QUIT's Ja, a plug-in's save back)
    kNowItsFile, // the drawing is that file from now on (SAVE, SAVEAS)
};

// The extension of the last path element, with its dot; empty when it has none.
std::string extensionOf(const std::string& name);

// Why the drawing cannot be saved into name before anything is written, as the
// line that says so (without a line break before it); empty when it can: a name
// that is no .dxf, a device, a folder, a read-only file, and any name while the
// save cannot write back all the drawing's file holds (drawingSaveLoss).
std::string drawingSaveRefusal(const AcDbDatabase& drawing, const std::string& name);

// The line that names what a save would lose of the file the drawing was read
// from, under any name; empty when the save writes it whole.
std::string drawingSaveLoss(const AcDbDatabase& drawing);

// Saves the drawing into name unless drawingSaveRefusal refuses it. why is the
// refusal's line, or the reason the file could not be written; written, when
// given, gets what a save put into the file.
DrawingSaveResult saveDrawingFile(AcDbDatabase& drawing, const std::string& name, SavedFile file,
                                  std::string& why, DrawingWritten* written = nullptr);
