#include "drawing/layer_names.h"

#include <windows.h>
#include <string.h>

#include "hostapi/layer_names.h"

namespace {
const char kRefusedCharacters[] = "<>/\\\":;?*|,=`";

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// \U+ and four hex digits is the DXF's form of one character the code page lacks
// (core/host_code_page.h), so its backslash is none the name holds.
bool startsEscapedCharacter(const char* text) {
    if (text[0] != '\\' || text[1] != 'U' || text[2] != '+') {
        return false;
    }
    for (int digit = 3; digit < 7; ++digit) {
        if (!isHexDigit(text[digit])) {
            return false;
        }
    }
    return true;
}

// The first refused character of the name, or null.
const char* firstRefused(const char* name) {
    for (const char* at = name; *at; ++at) {
        if (strchr(kRefusedCharacters, *at) && !startsEscapedCharacter(at)) {
            return at;
        }
    }
    return nullptr;
}
} // namespace

AcDb::LayerNameFault acdbLayerNameFault(const char* name, char* character) {
    if (!name || !*name) {
        return AcDb::kLayerNameEmpty;
    }
    size_t length = strlen(name);
    if (length > AcDb::kMaxLayerNameLength) {
        return AcDb::kLayerNameTooLong;
    }
    const char* refused = firstRefused(name);
    if (!refused) {
        return AcDb::kLayerNameValid;
    }
    if (character) {
        *character = *refused;
    }
    return AcDb::kLayerNameRefusedCharacter;
}

bool isAcceptableLayerName(const char* name) {
    return acdbLayerNameFault(name, nullptr) == AcDb::kLayerNameValid;
}

std::string layerNameKey(const char* name) {
    std::string key = name ? name : "";
    if (!key.empty()) {
        CharUpperBuffA(&key[0], static_cast<DWORD>(key.size()));
    }
    return key;
}
