// The read file that an opened drawing keeps: every group of it, for a later save
// of what the host does not model.
#pragma once
#include "drawing/kept_drawing_file.h"
#include "dxfread/dxf_read_document.h"

#include <memory>

struct KeptDxfDocument : KeptDrawingFile {
    explicit KeptDxfDocument(std::unique_ptr<DxfReadDocument> read) : document(std::move(read)) {}
    std::unique_ptr<DxfReadDocument> document;
};
