#include "drawing/layer_names.h"

#include <windows.h>
#include <string.h>

#include "hostapi/layer_names.h"

namespace {
const char kRefusedCharacters[] = "<>/\\\":;?*|,=`";
} // namespace

AcDb::LayerNameFault acdbLayerNameFault(const char* name, char* character) {
    if (!name || !*name) {
        return AcDb::kLayerNameEmpty;
    }
    size_t length = strlen(name);
    if (length > AcDb::kMaxLayerNameLength) {
        return AcDb::kLayerNameTooLong;
    }
    size_t refused = strcspn(name, kRefusedCharacters);
    if (refused == length) {
        return AcDb::kLayerNameValid;
    }
    if (character) {
        *character = name[refused];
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
