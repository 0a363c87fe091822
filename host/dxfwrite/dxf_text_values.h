// Texts of any length in a release 2000 file. A TEXT holds its string in one
// group 1 value, of which readers take only so much (GDAL's the first 256
// characters); an MTEXT carries a longer string as group 3 chunks of 250 followed
// by the rest in group 1, so a text of any length stays whole there.
#pragma once
#include "dxfwrite/dxf_stream.h"

#include <string>

// The longest text written as one value.
const size_t kDxfTextChunk = 250;

// The text as a TEXT's value that every reader shows as the text itself: a caret
// is escaped, which would otherwise start a control character, and a control
// character is written in that form ("^J" a line break).
std::string textContents(const std::string& text);

// Whether a TEXT holds the text whole, its value (textContents) at most
// kDxfTextChunk bytes; a longer one is saved as an MTEXT.
bool fitsTextEntity(const std::string& text);

// The text as an MTEXT's contents that every reader shows as the text itself: the
// characters that start the entity's format codes are escaped, a line break is
// "\P", another control character in the form a TEXT has it.
std::string mtextContents(const std::string& text);

// The contents in group 3 chunks of at most kDxfTextChunk bytes and the rest in
// group 1. No chunk ends inside a character of a double-byte code page or inside
// an escape of mtextContents.
void mtextValue(DxfStream& dxf, const std::string& contents);
