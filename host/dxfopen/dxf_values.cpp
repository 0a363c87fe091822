/*
 * Turns the raw text of a read object's groups into numbers, strings and handles. The lookups by
 * code go through findGroup and treat kDxfNoGroup as absent, while numberAt needs a valid group
 * index.
 */
#include "dxfopen/dxf_values.h"
#include "dxfread/dxf_group_codes.h"

#include <stdlib.h>

double numberAt(const DxfReadDocument& document, uint32_t group) {
    const DxfGroup& value = document.groups()[group];
    return parseDxfReal(value.text, value.size);
}

double groupNumber(const DxfReadDocument& document, const DxfObject& object, int code,
                   double fallback) {
    uint32_t group = document.findGroup(object, code);
    return group == kDxfNoGroup ? fallback : numberAt(document, group);
}

int groupInteger(const DxfReadDocument& document, const DxfObject& object, int code, int fallback) {
    uint32_t group = document.findGroup(object, code);
    // The fallback stands for a missing group only: atoi gives 0 for text that is no number, and
    // 12 for "12abc".
    return group == kDxfNoGroup ? fallback : atoi(document.groups()[group].text);
}

std::string groupText(const DxfReadDocument& document, const DxfObject& object, int code) {
    uint32_t group = document.findGroup(object, code);
    return group == kDxfNoGroup ? std::string() : document.hostText(group);
}

unsigned long long dxfReferenceAt(const DxfReadDocument& document, uint32_t group) {
    unsigned long long handle = 0;
    if (group == kDxfNoGroup) {
        return 0;
    }
    const DxfGroup& value = document.groups()[group];
    // A failed parse gives 0 whatever it left in handle.
    return parseDxfHandle(value.text, value.size, handle) ? handle : 0;
}
