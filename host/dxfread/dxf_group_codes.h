// What a group code says about the value on the line after it: the kinds of value
// a DXF file holds, and whether a value line is one of its kind.
#pragma once
#include "dxfcodes/dxf_record_codes.h"

#include <stddef.h>

enum class DxfValueType {
    String,
    Double,
    Int16,
    Int32,
    Int64,
    Bool,
    Handle,
    // A group that names another object (320 to 369, 390 to 399, 480, 481, 1005):
    // written as its handle, but some programs write a name there, or nothing. Any
    // value is kept as written; whoever follows it takes only a handle.
    Reference,
    Binary,
};

// The highest group code a file may hold (the last one of extended data).
const int kDxfLastGroupCode = kDxfExtendedData.longInteger;

// The kind of value of a group code from 0 to kDxfLastGroupCode; codes no release
// gives a meaning hold text, as every reader takes them. Group 5 is text here: it
// is an object's handle before the object's first class (group 100), but a name in
// the DIMSTYLE records of release 12 and any value in the data of a class, so the
// reader checks it where it knows the object (dxf_document_builder.h).
// Every group of a file asks for its kind, and a binary file's twice: one look-up,
// inline.
struct DxfValueKinds {
    DxfValueType of[kDxfLastGroupCode + 1];
};
extern const DxfValueKinds kDxfValueKinds;
inline DxfValueType dxfValueType(int code) {
    return unsigned(code) <= unsigned(kDxfLastGroupCode) ? kDxfValueKinds.of[code]
                                                         : DxfValueType::String;
}

// The kind a header variable's value is held to: a whole number of any size for
// every kind of whole number, as careful readers take a variable that a program
// wrote with another group code than its release gives it; other kinds as they are.
DxfValueType dxfHeaderValueType(DxfValueType type);

// True when the value (without its line end, held with a NUL after it) is of the
// kind: numbers may stand between blanks, as writers align them.
bool dxfValueFits(DxfValueType type, const char* value, size_t size);

// The kind as the German words of an error line ("Zahl", "Ganzzahl (16 Bit)" ...).
const char* dxfValueTypeName(DxfValueType type);

// The group code of a code line (blanks around it allowed); false for anything that
// is not a number from 0 to kDxfLastGroupCode.
bool parseDxfGroupCode(const char* line, size_t size, int& code);

// A whole number of a value line, blanks around it allowed; false when it is none
// or does not fit 64 bits.
bool parseDxfInteger(const char* value, size_t size, long long& number);

// The number of a value line that fits DxfValueType::Double, exactly as strtod
// gives it (the nearest double), in a tenth of strtod's time under this run time.
double parseDxfReal(const char* value, size_t size);

// A hexadecimal handle of a value line; false when it is none or longer than 16 digits.
bool parseDxfHandle(const char* value, size_t size, unsigned long long& handle);

// The value of a hexadecimal digit, -1 for another character.
int dxfHexDigit(char c);
