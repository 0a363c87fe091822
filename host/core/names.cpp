#include "core/names.h"

#include <windows.h>

std::string upperName(const char* text) {
    std::string upper = text ? text : "";
    if (!upper.empty()) {
        CharUpperBuffA(&upper[0], static_cast<DWORD>(upper.size()));
    }
    return upper;
}

bool abbreviates(const std::string& answer, const char* keyword) {
    const std::string upper = upperName(answer.c_str());
    return !upper.empty() && upperName(keyword).compare(0, upper.size(), upper) == 0;
}

bool sameNameNoCase(const char* a, const char* b) {
    if (!a || !b) {
        return false;
    }
    return upperName(a) == upperName(b);
}

// The result points into the caller's text; a path that ends in a separator gives "", and
// "C:a.arx" gives "a.arx".
const char* fileNamePart(const char* path) {
    if (!path) {
        return "";
    }
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':') {
            name = p + 1;
        }
    }
    return name;
}
