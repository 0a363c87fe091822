/*
 * Recognises a typed (getvar "NAME") and prints the variable's value according to its result type.
 * parseQuery takes the line apart with take, which moves one pointer forward piece by piece;
 * answerVariableQuery then asks the host and prints. A line of another shape prints nothing and
 * gives false.
 */
#include "shell/variable_query.h"

#include "hostapi/cmdline.h"
#include "hostapi/sysvars.h"

#include <ctype.h>
#include <string>
#include <windows.h>

namespace {
void skipBlanks(const char*& p) {
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
}

// Skips blanks, then steps over word if the text goes on with it, in capitals or not. On failure
// the blanks stay skipped.
bool take(const char*& p, const char* word) {
    skipBlanks(p);
    size_t length = strlen(word);
    if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, p, int(length), word, int(length)) !=
        CSTR_EQUAL) {
        return false;
    }
    p += length;
    return true;
}

// The variable's name from (getvar "NAME"), or false when line is no such query.
bool parseQuery(const char* line, std::string& name) {
    const char* p = line;
    if (!take(p, "(") || !take(p, "getvar") || !take(p, "\"")) {
        return false;
    }
    const char* end = strchr(p, '"');
    if (!end) {
        return false;
    }
    name.assign(p, end);
    p = end + 1;
    if (!take(p, ")")) {
        return false;
    }
    // Text after the closing bracket makes the line no query.
    skipBlanks(p);
    return *p == '\0';
}
} // namespace

bool answerVariableQuery(const char* line) {
    std::string name;
    if (!parseQuery(line, name)) {
        return false;
    }
    AcResultBuffer value(RTSHORT);
    // A name the host has no value for still counts as answered, so the line does not go on as
    // input.
    if (!value.get() || acedGetVar(name.c_str(), value.get()) != RTNORM) {
        acutPrintf("\nnil");
        return true;
    }
    switch (value.get()->restype) {
    case RTSTR:
        acutPrintf("\n\"%s\"", value.get()->resval.rstring ? value.get()->resval.rstring : "");
        break;
    case RTSHORT:
        acutPrintf("\n%d", value.get()->resval.rint);
        break;
    case RTLONG:
        acutPrintf("\n%ld", static_cast<long>(value.get()->resval.rlong));
        break;
    case RTREAL:
        acutPrintf("\n%g", value.get()->resval.rreal);
        break;
    default:
        acutPrintf("\nnil");
        break;
    }
    return true;
}
