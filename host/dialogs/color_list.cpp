/*
 * Holds the named colours of the list and reads a colour index from typed text. Entries are found
 * by their colorIndex, as list order is not index order: 256 and 0 come before 1.
 */
#include "dialogs/color_list.h"

#include <ctype.h>

const ColorListEntry kColorList[] = {
    {"VonLayer", 256, RGB(255, 255, 255), false},
    {"VonBlock", 0, RGB(255, 255, 255), false},
    {"Rot", 1, RGB(255, 0, 0), true},
    {"Gelb", 2, RGB(255, 255, 0), true},
    {"Gr\xFCn", 3, RGB(0, 255, 0), true},
    {"Cyan", 4, RGB(0, 255, 255), true},
    {"Blau", 5, RGB(0, 0, 255), true},
    {"Magenta", 6, RGB(255, 0, 255), true},
    {"Wei\xDF", 7, RGB(255, 255, 255), true},
};

const int kColorListSize = int(sizeof kColorList / sizeof kColorList[0]);

int ColorIndexFromText(const char* text) {
    if (!text) {
        return -1;
    }
    // isdigit needs unsigned values; a plain char above 127 could be negative.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    if (!isdigit(*p)) {
        return -1;
    }
    int value = 0;
    while (isdigit(*p)) {
        value = value * 10 + (*p - '0');
        // Checking after each digit keeps value from overflowing on long input: "257" fails at its
        // third digit, while "007" gives 7.
        if (value > 256) {
            return -1;
        }
        ++p;
    }
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    // Text left over after the number spoils it, so "12a" gives -1.
    return *p ? -1 : value;
}
