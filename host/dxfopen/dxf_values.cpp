#include "dxfopen/dxf_values.h"

#include <stdlib.h>

double numberAt(const DxfReadDocument& document, uint32_t group) {
    return strtod(document.groups()[group].text, nullptr);
}

double groupNumber(const DxfReadDocument& document, const DxfObject& object, int code,
                   double fallback) {
    uint32_t group = document.findGroup(object, code);
    return group == kDxfNoGroup ? fallback : numberAt(document, group);
}

int groupInteger(const DxfReadDocument& document, const DxfObject& object, int code, int fallback) {
    uint32_t group = document.findGroup(object, code);
    return group == kDxfNoGroup ? fallback : atoi(document.groups()[group].text);
}

std::string groupText(const DxfReadDocument& document, const DxfObject& object, int code) {
    uint32_t group = document.findGroup(object, code);
    return group == kDxfNoGroup ? std::string() : document.hostText(group);
}
