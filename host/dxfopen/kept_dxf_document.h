// The read file that an opened drawing keeps: every group of it, and which of the
// drawing's records each object of the file became, so that a save writes the file
// back whole with the drawing's records over the ones read.
#pragma once
#include "drawing/kept_drawing_file.h"
#include "dxfread/dxf_read_document.h"
#include "hostapi/database.h"

#include <memory>
#include <string.h>
#include <string>
#include <vector>

// A layer of the drawing and the LAYER record it was read from (kDxfNoGroup for a
// layer an entity named that the table lacked), with its name as read.
struct DxfLayerLink {
    AcDbObjectId layer;
    uint32_t record;
    std::string nameAsRead;
};

// An entity of model space: the object it was read from, and its layer and own
// look as read, so that a save rewrites only what has changed since.
struct DxfEntityLink {
    uint32_t object;
    AcDbObjectId layerAsRead;
    Adesk::UInt16 colorAsRead;
    // The drawing keeps the name (or none, by layer) as long as the link.
    const char* linetypeAsRead;
    AcDb::LineWeight lineWeightAsRead;
};

inline bool dxfSameLinetype(const char* a, const char* b) {
    return a == b || (a && b && strcmp(a, b) == 0);
}

struct DxfDrawingLinks {
    std::vector<DxfLayerLink> layers;
    // By the entity's place in model space. The host removes no entity and adds
    // new ones at the end, so the first of them are the ones read, in this order.
    std::vector<DxfEntityLink> entities;
};

struct KeptDxfDocument : KeptDrawingFile {
    KeptDxfDocument(std::unique_ptr<DxfReadDocument> read, DxfDrawingLinks drawingLinks);

    std::string lackedOnSave() const override;
    bool writeBack(const AcDbDatabase& drawing, DrawingFileSink& sink,
                   DrawingWritten& written) const override;
    bool writeAs(const std::string& release) override;
    std::string leftOutOnSave() const override { return m_leftOut; }

    std::unique_ptr<DxfReadDocument> document;
    DxfDrawingLinks links;

private:
    std::string m_lacked;
    // As read, or the release chosen since (DxfSaveRelease).
    int m_release = 0;
    mutable std::string m_leftOut;
};
