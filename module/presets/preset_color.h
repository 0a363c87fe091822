// What colour a preset's colour text means. The switch, the default that
// -LAYERVORGABE offers and the dialog read it alike, so that one text never means
// one colour at a command start and another where the user edits it.
#pragma once
#include <string>

// The number the text starts with, read as atoi reads it: blanks first, then a
// sign and the digits up to the first other character; no leading digits give 0.
// Unlike the run time's atoi a number beyond the range of an int does not wrap
// ("4294967299" would become 3): it stays out of range.
long PresetColourNumber(const std::string& text);

// The colour index 1 to 255 the text means; 0 when it means none.
int PresetColourIndex(const std::string& text);

// That index as decimal digits, the form in which it is stored and shown; the
// empty text when the text means no colour.
std::string PresetColourDigits(const std::string& text);
