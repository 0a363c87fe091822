// Layer names as the host accepts and compares them.
#pragma once
#include <string>

// Empty, longer than 255 characters, or holding any of <>/\":;?*|,= or the
// backquote: such a name is refused (the rule of acdbLayerNameFault). The
// backslash of \U+XXXX, a character the code page lacks, is not refused.
bool isAcceptableLayerName(const char* name);
// The key names are compared by: upper case in the system's code page.
std::string layerNameKey(const char* name);
