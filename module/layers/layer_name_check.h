// A layer name tested against the host's rule before it is stored as a preset.
#pragma once
#include <string>

// The warning for a name the host would refuse as the layer name of the field
// or category labelled so ("Bemassung"); empty when the host accepts the name. An empty name
// is no layer name and is not judged here.
std::string RefusedLayerNameText(const char* fieldLabel, const std::string& name);
