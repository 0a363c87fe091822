#include "drawing/lineweights.h"
#include "hostapi/database.h"

#include <stdio.h>

const int kStandardLineWeights[] = {
    AcDb::kLnWt000, AcDb::kLnWt005, AcDb::kLnWt009, AcDb::kLnWt013, AcDb::kLnWt015, AcDb::kLnWt018,
    AcDb::kLnWt020, AcDb::kLnWt025, AcDb::kLnWt030, AcDb::kLnWt035, AcDb::kLnWt040, AcDb::kLnWt050,
    AcDb::kLnWt053, AcDb::kLnWt060, AcDb::kLnWt070, AcDb::kLnWt080, AcDb::kLnWt090, AcDb::kLnWt100,
    AcDb::kLnWt106, AcDb::kLnWt120, AcDb::kLnWt140, AcDb::kLnWt158, AcDb::kLnWt200, AcDb::kLnWt211,
};
const int kStandardLineWeightCount = sizeof kStandardLineWeights / sizeof kStandardLineWeights[0];

bool isLayerLineWeight(int weight) {
    if (weight == AcDb::kLnWtByLwDefault) {
        return true;
    }
    for (int i = 0; i < kStandardLineWeightCount; ++i) {
        if (kStandardLineWeights[i] == weight) {
            return true;
        }
    }
    return false;
}

namespace {
std::string millimetres(int weight) {
    char text[16];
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
    for (int i = 0; i < kStandardLineWeightCount; ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += millimetres(kStandardLineWeights[i]);
    }
    return text;
}
