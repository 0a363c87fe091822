// The host's rule for layer names: the one it applies when a layer is added or
// renamed, offered so that a plug-in can refuse a name before it stores it.
#pragma once
#include "hostapi/host_api.h"

namespace AcDb {
enum LayerNameFault {
    kLayerNameValid = 0,
    kLayerNameEmpty = 1,
    kLayerNameTooLong = 2, // more than kMaxLayerNameLength characters
    kLayerNameRefusedCharacter = 3,
};
// Characters are bytes of the system's code page.
inline constexpr size_t kMaxLayerNameLength = 255;
} // namespace AcDb

// What the host finds wrong with the name, kLayerNameValid when nothing. For a
// refused character, *character (when given) receives the first one in the name.
// A name that is too long is reported as such even if it also holds one. The
// backslash of \U+XXXX, the form of a character the code page lacks, is none.
HOST_API AcDb::LayerNameFault acdbLayerNameFault(const char* name, char* character);
