/*
 * Decides whether a name may be used for a layer and makes the key for comparing names. The
 * validity check stops at the first fault, in the order empty, too long, refused character.
 */
#include "drawing/layer_names.h"

#include <windows.h>
#include <string.h>

#include "core/host_code_page.h"
#include "hostapi/layer_names.h"

namespace {
const char kRefusedCharacters[] = "<>/\\\":;?*|,=`";

// The first refused character of the name, or null.
const char* firstRefused(const char* name) {
    for (const char* at = name; *at; ++at) {
        // A backslash that begins a character escape passes; any other is refused.
        if (strchr(kRefusedCharacters, *at) && !startsCharacterEscape(at)) {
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
    // Length is counted in bytes, so an escape such as \U+XXXX takes seven.
    size_t length = strlen(name);
    if (length > AcDb::kMaxLayerNameLength) {
        return AcDb::kLayerNameTooLong;
    }
    const char* refused = firstRefused(name);
    if (!refused) {
        return AcDb::kLayerNameValid;
    }
    // Written only for a refused character; the other results leave it alone.
    if (character) {
        *character = *refused;
    }
    return AcDb::kLayerNameRefusedCharacter;
}

bool isAcceptableLayerName(const char* name) {
    return acdbLayerNameFault(name, nullptr) == AcDb::kLayerNameValid;
}

std::string layerNameKey(const char* name) {
    // Null gives the same empty key as an empty name.
    std::string key = name ? name : "";
    if (!key.empty()) {
        CharUpperBuffA(&key[0], static_cast<DWORD>(key.size()));
    }
    return key;
}
