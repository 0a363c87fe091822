// The dialog's test of a layer name against the host's rule, before it stores it.
#pragma once
#include <string>

// The warning for a name the host would refuse as the layer name of the field
// labelled so ("Bemassung"); empty when the host accepts the name. An empty name
// is no layer name and is not judged here.
std::string RefusedLayerNameText(const char* fieldLabel, const std::string& name);
