// Indexed colours: 0 is "by block", 256 "by layer", 1 to 255 the colour numbers.
#include "hostapi/colors.h"
#include "drawing/drawing_records.h"

namespace {
const Adesk::UInt16 kByBlock = 0;
const Adesk::UInt16 kByLayer = 256;
} // namespace

AcCmColor::AcCmColor() : m_index(kByLayer) {}

Acad::ErrorStatus AcCmColor::setColorIndex(Adesk::UInt16 index) {
    // Kept for the tests: what a caller handed over, even when it is refused.
    drawingRecords().lastColorIndexGiven = index;
    if (index > kByLayer) {
        return Acad::eOutOfRange;
    }
    m_index = index;
    return Acad::eOk;
}

Adesk::UInt16 AcCmColor::colorIndex() const {
    return m_index;
}

bool AcCmColor::isByLayer() const {
    return m_index == kByLayer;
}

bool AcCmColor::isByBlock() const {
    return m_index == kByBlock;
}
