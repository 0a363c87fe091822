/*
 * Turns typed answers into points and positive numbers for the drawing commands. The ask functions
 * read a line, and askUntilTaken passes each non-empty answer to a lambda that runs the matching
 * parser; a refusal prints a message and the prompt comes again. The caller's point or number is
 * written only once the whole text is accepted, so a failed parse leaves it as it was.
 */
#include "drawing/command_input.h"
#include "core/text_format.h"

#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

namespace {
const char* skipBlanks(const char* text) {
    while (*text == ' ' || *text == '\t') {
        ++text;
    }
    return text;
}

// One number of a point, then the separator expected after it ("," or the end).
bool readCoordinate(const char*& text, double& value, bool last) {
    text = skipBlanks(text);
    char* end = nullptr;
    value = strtod(text, &end);
    // strtod leaves end at text when it finds no number. It also reads "inf" and "nan" and
    // overflows on 1e999, which isfinite refuses.
    if (end == text || !isfinite(value)) {
        return false;
    }
    text = skipBlanks(end);
    if (last) {
        return *text == '\0';
    }
    return *text == ',' || *text == '\0';
}
} // namespace

bool parsePoint(const char* text, HostEntityPoint& point) {
    if (!text) {
        return false;
    }
    double x = 0;
    double y = 0;
    double z = 0;
    // readCoordinate also accepts the end of the text here, so the comma is tested separately: "5"
    // alone is no point.
    if (!readCoordinate(text, x, false) || *text != ',') {
        return false;
    }
    ++text;
    if (!readCoordinate(text, y, false)) {
        return false;
    }
    // A third number is checked but not kept: "1,2,3" gives (1, 2), while "1,2," is refused
    // because no number follows the comma.
    if (*text == ',') {
        ++text;
        if (!readCoordinate(text, z, true)) {
            return false;
        }
    }
    point.x = x;
    point.y = y;
    return true;
}

bool parsePositiveNumber(const char* text, double& value) {
    double number = 0;
    if (!text || !readCoordinate(text, number, true) || !(number > 0)) {
        return false;
    }
    value = number;
    return true;
}

AnswerKind askLine(const char* prompt, std::string& answer) {
    const char* line = hostReadWholeLine(prompt);
    // Tested before the copy, so a cancelled prompt leaves answer unchanged.
    if (!line || isCancelAnswer(line)) {
        return kAnswerCancelled;
    }
    answer = line;
    return answer.empty() ? kAnswerEmpty : kAnswerGiven;
}

AnswerKind askPoint(const char* prompt, HostEntityPoint& point) {
    std::string answer;
    return askUntilTaken(prompt, answer, [&point](const std::string& given) {
        if (parsePoint(given.c_str(), point)) {
            return true;
        }
        acutPrintf("\nUng\xfcltige Punktangabe: \"%s\" (erwartet: x,y)", given.c_str());
        return false;
    });
}

AnswerKind askPositiveNumber(const char* prompt, double& value) {
    std::string answer;
    return askUntilTaken(prompt, answer, [&value](const std::string& given) {
        if (parsePositiveNumber(given.c_str(), value)) {
            return true;
        }
        // The literal is split after \xdf because the "e" that follows is a hex digit and would be
        // read into the escape.
        acutPrintf("\nUng\xfcltige Zahlenangabe: \"%s\" (erwartet: eine Zahl gr\xf6\xdf"
                   "er als 0)",
                   given.c_str());
        return false;
    });
}

void printCancelled() {
    acutPrintf("\n*Abbruch*");
}
