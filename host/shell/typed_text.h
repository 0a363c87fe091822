// A typed line in the host's code page (core/host_code_page.h): from a session
// file or a pipe in UTF-8, from a terminal window in UTF-16.
#pragma once
#include <string>

// A byte that begins no UTF-8 character is taken as the 1252 character it is, so a
// line of a file in 1252 comes through unchanged.
std::string typedTextFromUtf8(const std::string& text);
std::string typedTextFromWide(const std::wstring& text);
