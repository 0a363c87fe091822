// The text of a read TEXT, MTEXT or dimension as the host holds it: the DXF's
// escapes turned back into the characters they stand for, the mirror of what the
// host's writer makes of its texts (dxfwrite/dxf_text_values.h). "%%c", "%%d", "%%p"
// and "%%%" stay as they are: the host holds them so and writes them so.
#pragma once
#include <string>

// A TEXT's value (or a dimension's): "^ " is a caret, a caret before "@" to "_"
// the control character of that letter ("^J" a line break, "^I" a tab), \U+XXXX
// the character when the host's code page holds it.
std::string plainTextOfText(const std::string& value);

// An MTEXT's contents: besides the carets, "\P" a line break, "\\", "\{" and "\}"
// the character, "\~" a non-breaking space, the form of a stacked fraction its
// two parts with "/" between; formatting (groups in braces, fonts, heights,
// colours, underlines ...) is dropped, as no part of the host's text.
std::string plainTextOfMText(const std::string& contents);
