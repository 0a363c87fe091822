// Text between the terminal (UTF-8) and the host (the ANSI code page).
#pragma once
#include <string>

std::string ansiToUtf8(const std::string& text);

// Text for a terminal window (a console): written and read as UTF-16, so that no
// code page of the console stands between the host's ANSI text and the screen.
// Both return false when the handle is no console.
bool writeConsoleText(const std::string& ansi);
// One line without its line end, in the host's code page (shell/typed_text.h); eof
// is set at the end of input.
bool readConsoleLine(std::string& ansi, bool& eof);
