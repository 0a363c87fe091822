// Names as the host compares them: without regard to case, in the ANSI code page.
#pragma once
#include <string>

// The text in upper case (ANSI rules, so umlauts too); null gives "".
std::string upperName(const char* text);
// True when answer is a nonempty beginning of keyword (any case): how a typed
// option is taken.
bool abbreviates(const std::string& answer, const char* keyword);
// True when both are texts that differ at most in case.
bool sameNameNoCase(const char* a, const char* b);
// The file-name part of a path ("C:\\x\\a.arx" -> "a.arx").
const char* fileNamePart(const char* path);
