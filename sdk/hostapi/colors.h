// Colours.
#pragma once
#include "hostapi/host_api.h"

class HOST_API AcCmColor {
public:
    AcCmColor();
    // Index 0 is "by block", 256 "by layer"; 1 to 255 are the indexed colours.
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index);
    Adesk::UInt16 colorIndex() const;
    bool isByLayer() const;
    bool isByBlock() const;

private:
    Adesk::UInt16 m_index;
};
