/*
 * Two groups match only when their codes are equal; the code then decides whether their values are
 * compared as parsed reals, as parsed integers or as raw text.
 */
#include "tests/dxfread/same_value.h"
#include "dxfread/dxf_group_codes.h"

#include <string.h>

bool sameDxfValue(const DxfGroup& a, const DxfGroup& b) {
    if (a.code != b.code) {
        return false;
    }
    long long first = 0;
    long long second = 0;
    switch (dxfValueType(a.code)) {
    case DxfValueType::Double:
        return parseDxfReal(a.text, a.size) == parseDxfReal(b.text, b.size);
    // 65535 matches -1, since 65535 - 65536 = -1. A value that cannot be parsed makes the groups
    // differ, even if both texts are alike.
    case DxfValueType::Int16:
    case DxfValueType::Int32:
    case DxfValueType::Int64:
    case DxfValueType::Bool:
        // A flag of 16 bits may be written unsigned as text; it is signed in binary.
        return parseDxfInteger(a.text, a.size, first) && parseDxfInteger(b.text, b.size, second) &&
               (first == second || (first > 32767 && first - 65536 == second) ||
                (second > 32767 && second - 65536 == first));
    default:
        return strcmp(a.text, b.text) == 0;
    }
}
