// The lineweights a layer may have, and how the host writes them for a user.
#pragma once
#include <string>

// One of the standard weights (AcDb::kStandardLineWeights), or -3 (the drawing's
// default).
bool isLayerLineWeight(int weight);
// "Vorgabe" for -3, else millimetres with two decimals: "0.25 mm".
std::string lineWeightText(int weight);
// Every standard weight in millimetres, for a message: "0.00, 0.05, ... 2.11".
std::string standardLineWeightsText();
