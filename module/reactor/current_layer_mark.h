// Which layer is current in which drawing, by the host's ids: the end of a
// switched command compares it without reading a layer's name.
#pragma once
#include "hostapi/database.h"

struct CurrentLayerMark {
    const AcDbDatabase* drawing = nullptr;
    AcDbObjectId layer;

    bool operator==(const CurrentLayerMark& other) const {
        return drawing == other.drawing && layer == other.layer;
    }
};

// The working drawing and its current layer now; an empty mark without a drawing.
CurrentLayerMark MarkCurrentLayer();
