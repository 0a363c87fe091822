// Text between the terminal (UTF-8) and the host (the ANSI code page).
#pragma once
#include <string>

std::string ansiToUtf8(const std::string& text);
// Input that is not valid UTF-8 is taken as ANSI already.
std::string utf8ToAnsi(const std::string& text);
