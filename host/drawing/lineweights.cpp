/*
 * Checks lineweights against the standard list and writes them as text, taking them as whole
 * hundredths of a millimetre.
 */
#include "drawing/lineweights.h"
#include "hostapi/database.h"

#include <stdio.h>

bool isLayerLineWeight(int weight) {
    if (weight == AcDb::kLnWtByLwDefault) {
        return true;
    }
    for (AcDb::LineWeight standard : AcDb::kStandardLineWeights) {
        if (standard == weight) {
            return true;
        }
    }
    return false;
}

namespace {
std::string millimetres(int weight) {
    char text[16];
    // The remainder is padded to two digits, so 5 gives "0.05" and not "0.5"; 25 gives "0.25" and
    // 211 gives "2.11".
    snprintf(text, sizeof text, "%d.%02d", weight / 100, weight % 100);
    return text;
}
} // namespace

std::string lineWeightText(int weight) {
    if (weight == AcDb::kLnWtByLwDefault) {
        return "Vorgabe";
    }
    return millimetres(weight) + " mm";
}

std::string standardLineWeightsText() {
    std::string text;
    for (AcDb::LineWeight standard : AcDb::kStandardLineWeights) {
        if (!text.empty()) {
            text += ", ";
        }
        text += millimetres(standard);
    }
    return text;
}
