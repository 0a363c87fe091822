#include "drawing/layer_names.h"

#include <windows.h>
#include <string.h>

namespace {
const size_t kMaxLayerNameLength = 255;
const char kRefusedCharacters[] = "<>/\\\":;?*|,=`";
} // namespace

bool isAcceptableLayerName(const char* name) {
    if (!name || !*name) {
        return false;
    }
    size_t length = strlen(name);
    if (length > kMaxLayerNameLength) {
        return false;
    }
    return strcspn(name, kRefusedCharacters) == length;
}

std::string layerNameKey(const char* name) {
    std::string key = name ? name : "";
    if (!key.empty()) {
        CharUpperBuffA(&key[0], static_cast<DWORD>(key.size()));
    }
    return key;
}
