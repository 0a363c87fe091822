/*
 * Sorts group codes into kinds of value, and checks and reads the text of such values.
 * kDxfValueKinds is filled from kindOfCode; dxfValueFits says whether a text has the form of a
 * kind, and the parse functions turn it into a number. They share trim, so blanks and tabs around
 * a value do not matter, and those returning bool leave their result untouched when they return
 * false. A real tries the cheap exact way first, then from_chars, then strtod, which needs a NUL
 * or other stopping character after the value.
 */
#include "dxfread/dxf_group_codes.h"

#include <math.h>
#include <stdint.h>
#include <stdlib.h>

#include <charconv>

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value without the blanks around it.
void trim(const char*& value, size_t& size) {
    // The size is tested first, so a value of blanks alone ends at size 0 without a read past it.
    while (size > 0 && isBlank(*value)) {
        ++value;
        --size;
    }
    while (size > 0 && isBlank(value[size - 1])) {
        --size;
    }
}

constexpr bool inRange(int code, int first, int last) {
    return code >= first && code <= last;
}

// The number's form ([sign] digits [. digits] [e [sign] digits]); strtod is asked
// only whether a large exponent still gives a finite number.
bool isReal(const char* value, size_t size) {
    trim(value, size);
    size_t at = 0;
    if (at < size && (value[at] == '+' || value[at] == '-')) {
        ++at;
    }
    size_t digits = 0;
    while (at < size && isDigit(value[at])) {
        ++at;
        ++digits;
    }
    if (at < size && value[at] == '.') {
        ++at;
        while (at < size && isDigit(value[at])) {
            ++at;
            ++digits;
        }
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and "-" do not.
    if (digits == 0) {
        return false;
    }
    if (at < size && (value[at] == 'e' || value[at] == 'E')) {
        ++at;
        if (at < size && (value[at] == '+' || value[at] == '-')) {
            ++at;
        }
        size_t exponentStart = at;
        while (at < size && isDigit(value[at])) {
            ++at;
        }
        if (at == exponentStart) {
            return false;
        }
        // An exponent of three or more digits may leave the range of double: 1e300 passes, 1e400
        // becomes infinite and is refused.
        if (at - exponentStart > 2 || digits > 250) {
            // The value is followed by a NUL or a blank, where strtod stops.
            return at == size && isfinite(strtod(value, nullptr));
        }
    } else if (digits > 250) {
        return at == size && isfinite(strtod(value, nullptr));
    }
    return at == size;
}

bool isBinary(const char* value, size_t size) {
    trim(value, size);
    // Two hexadecimal digits make a byte, so an odd count is refused. An empty value passes; a
    // blank between digits does not.
    if (size % 2 != 0) {
        return false;
    }
    for (size_t at = 0; at < size; ++at) {
        if (dxfHexDigit(value[at]) < 0) {
            return false;
        }
    }
    return true;
}

// The kind of each code, as the table below holds it.
constexpr DxfValueType kindOfCode(int code) {
    // The ranges do not overlap, so the order of these tests does not affect the result.
    if (code == 105) {
        return DxfValueType::Handle;
    }
    if (inRange(code, 320, 369) || inRange(code, 390, 399) || code == 480 || code == 481 ||
        code == 1005) {
        return DxfValueType::Reference;
    }
    if (inRange(code, 310, 319) || code == 1004) {
        return DxfValueType::Binary;
    }
    if (inRange(code, 10, 59) || inRange(code, 110, 149) || inRange(code, 210, 239) ||
        inRange(code, 460, 469) || inRange(code, 1010, 1059)) {
        return DxfValueType::Double;
    }
    if (inRange(code, 60, 79) || inRange(code, 170, 179) || inRange(code, 270, 289) ||
        inRange(code, 370, 389) || inRange(code, 400, 409) || inRange(code, 1060, 1070)) {
        return DxfValueType::Int16;
    }
    if (inRange(code, 90, 99) || inRange(code, 420, 429) || inRange(code, 440, 459) ||
        code == 1071) {
        return DxfValueType::Int32;
    }
    if (inRange(code, 160, 169)) {
        return DxfValueType::Int64;
    }
    if (inRange(code, 290, 299)) {
        return DxfValueType::Bool;
    }
    // Codes in none of the ranges end here, group 5 among them: it is a handle in some places
    // only, and DxfDocumentBuilder::noteGroup checks it there.
    return DxfValueType::String;
}

constexpr DxfValueKinds valueKinds() {
    DxfValueKinds kinds{};
    for (int code = 0; code <= kDxfLastGroupCode; ++code) {
        kinds.of[code] = kindOfCode(code);
    }
    return kinds;
}

} // namespace

const DxfValueKinds kDxfValueKinds = valueKinds();

// Widens the integer kinds for header variables: a 290 with the value 2 fails as Bool, which takes
// 0 or 1, but passes as Int64. Other kinds stay as strict as they were.
DxfValueType dxfHeaderValueType(DxfValueType type) {
    switch (type) {
    case DxfValueType::Int16:
    case DxfValueType::Int32:
    case DxfValueType::Bool:
        return DxfValueType::Int64;
    default:
        return type;
    }
}

bool parseDxfInteger(const char* value, size_t size, long long& number) {
    trim(value, size);
    size_t at = 0;
    bool negative = false;
    if (at < size && (value[at] == '+' || value[at] == '-')) {
        negative = value[at] == '-';
        ++at;
    }
    if (at == size) {
        return false;
    }
    unsigned long long magnitude = 0;
    for (; at < size; ++at) {
        if (!isDigit(value[at])) {
            return false;
        }
        unsigned digit = unsigned(value[at] - '0');
        // Tests before multiplying, so magnitude cannot wrap: after 1844674407370955161 a 5 still
        // fits, giving the largest 64-bit value, and a 6 is refused.
        if (magnitude > (~0ULL - digit) / 10) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    // Flags of 16 and 32 bits are written unsigned by some programs; a 64-bit value
    // may use the whole unsigned range too, kept as its two's complement.
    if (negative) {
        if (magnitude > 0x8000000000000000ULL) {
            return false;
        }
        // Negating 2^63 as a long long would overflow, so the lowest value is written out.
        number = magnitude == 0x8000000000000000ULL ? (long long)(-0x7FFFFFFFFFFFFFFFLL - 1)
                                                    : -(long long)magnitude;
    } else {
        // Above the signed range the value turns negative: 18446744073709551615 gives -1.
        number = (long long)magnitude;
    }
    return true;
}

// A decimal of at most 15 significant digits and 22 places ([-] digits [. digits])
// as the nearest double: its digits are a whole number that a double holds exactly,
// and so is the power of ten, so one division, correctly rounded, gives the nearest
// double to the quotient, which strtod gives. The division must be a double's, not
// the x87's wider one rounded twice: SSE2. False for every other form.
__attribute__((target("sse2,fpmath=sse"))) bool plainDecimal(const char* text, size_t size,
                                                             double& number) {
    static const double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    size_t at = 0;
    const bool negative = size > 0 && text[0] == '-';
    at += negative ? 1 : 0;
    uint64_t digits = 0;
    int significant = 0;
    int places = 0;
    bool point = false;
    bool anyDigit = false;
    for (; at < size; ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            places += point ? 1 : 0;
            // Leading zeros are not significant but still count as places: 0.0025 gives digits 25
            // and places 4, so 25 / 10^4. Zeros after the first other digit do count as
            // significant.
            if (digits == 0 && c == '0') {
                continue;
            }
            if (++significant > 15) {
                return false;
            }
            digits = digits * 10 + uint64_t(c - '0');
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // 22 is also the last index of kPowersOfTen, so this test keeps the lookup below inside the
    // table.
    if (!anyDigit || places > 22) {
        return false;
    }
    // At most 15 digits stay below 2^53, so the conversion to double is exact. The sign is put on
    // afterwards, which keeps "-0" a negative zero.
    const double quotient = double(int64_t(digits)) / kPowersOfTen[places];
    number = negative ? -quotient : quotient;
    return true;
}

double parseDxfReal(const char* value, size_t size) {
    const char* text = value;
    trim(text, size);
    // Neither plainDecimal nor from_chars takes a leading plus.
    if (size > 0 && *text == '+') {
        ++text;
        --size;
    }
    double number = 0;
    if (plainDecimal(text, size, number)) {
        return number;
    }
    const std::from_chars_result parsed = std::from_chars(text, text + size, number);
    // What from_chars leaves (a number beyond the range of double, a form only
    // strtod knows), strtod decides, as it did for every value before.
    return parsed.ec == std::errc() ? number : strtod(value, nullptr);
}

// Reads up to 16 hexadecimal digits, the width of 64 bits, leading zeros included: "1F" gives 31.
// On failure handle stays as it was; giveHandles relies on this, starting from 0 and ignoring the
// result, so that a blank value counts as no handle.
bool parseDxfHandle(const char* value, size_t size, unsigned long long& handle) {
    trim(value, size);
    if (size == 0 || size > 16) {
        return false;
    }
    unsigned long long result = 0;
    for (size_t at = 0; at < size; ++at) {
        int digit = dxfHexDigit(value[at]);
        if (digit < 0) {
            return false;
        }
        result = result * 16 + unsigned(digit);
    }
    handle = result;
    return true;
}

bool parseDxfGroupCode(const char* line, size_t size, int& code) {
    trim(line, size);
    // Four digits at most keep the sum small, and a sign is refused as a non-digit.
    if (size == 0 || size > 4) {
        return false;
    }
    int result = 0;
    for (size_t at = 0; at < size; ++at) {
        if (!isDigit(line[at])) {
            return false;
        }
        result = result * 10 + (line[at] - '0');
    }
    // Keeps the code within the range for which kDxfValueKinds is filled.
    if (result > kDxfLastGroupCode) {
        return false;
    }
    code = result;
    return true;
}

bool dxfValueFits(DxfValueType type, const char* value, size_t size) {
    long long number = 0;
    unsigned long long handle = 0;
    switch (type) {
    case DxfValueType::String:
    // The text of a reference is not checked here, unlike that of a handle.
    case DxfValueType::Reference:
        return true;
    case DxfValueType::Double:
        return isReal(value, size);
    case DxfValueType::Int16:
        // Takes the signed and the unsigned range together: -1 and 65535 are the same 16 bits.
        return parseDxfInteger(value, size, number) && number >= -32768 && number <= 65535;
    case DxfValueType::Int32:
        return parseDxfInteger(value, size, number) && number >= -2147483648LL &&
               number <= 4294967295LL;
    case DxfValueType::Int64:
        return parseDxfInteger(value, size, number);
    case DxfValueType::Bool:
        return parseDxfInteger(value, size, number) && (number == 0 || number == 1);
    case DxfValueType::Handle:
        return parseDxfHandle(value, size, handle);
    case DxfValueType::Binary:
        return isBinary(value, size);
    }
    return false;
}

const char* dxfValueTypeName(DxfValueType type) {
    switch (type) {
    case DxfValueType::String:
        return "Text";
    case DxfValueType::Double:
        return "Zahl";
    case DxfValueType::Int16:
        return "Ganzzahl (16 Bit)";
    case DxfValueType::Int32:
        return "Ganzzahl (32 Bit)";
    case DxfValueType::Int64:
        return "Ganzzahl (64 Bit)";
    case DxfValueType::Bool:
        return "0 oder 1";
    case DxfValueType::Handle:
    case DxfValueType::Reference:
        return "Kennung (hexadezimal)";
    case DxfValueType::Binary:
        // The escape is one byte, the a-umlaut of Latin-1. It ends at the "r" because that is no
        // hexadecimal digit; a letter from a to f there would be drawn into it.
        return "Bin\xe4rdaten (hexadezimal)";
    }
    return "Wert";
}

int dxfHexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    // Callers test for a negative result, since 0 is a digit's value.
    return -1;
}
