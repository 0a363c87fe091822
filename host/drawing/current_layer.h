// The name of the working drawing's current layer, read under the open rules.
#pragma once
#include <string>

// False when the current layer cannot be opened for read (someone holds it for write).
bool readCurrentLayerName(std::string& name);
