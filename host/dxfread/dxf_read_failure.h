// Why a file was not read, as the one German line the user sees:
//   Zeichnung "plan.dxf" kann nicht geöffnet werden: Zeile 1234: Gruppencode erwartet, "xyz"
//   gefunden.
// The line number is there where reading stopped inside the file; in a binary DXF
// file, which has no lines, the byte there (from 0): "Byte 4711: ...".
#pragma once
#include <stddef.h>
#include <string>

struct DxfReadFailure {
    unsigned long line = 0; // 0: not at a line of the file (missing, empty, too large ...)
    bool inBytes = false;   // line is the byte where reading stopped
    std::string what;       // ends without a full stop
};

// The line for the file as the user named it.
std::string dxfReadFailureLine(const std::string& path, const DxfReadFailure& failure);

// A line of the file as an error line quotes it: in quotes, control characters as
// '.', cut to its first 40 bytes ("...").
std::string dxfQuoted(const char* text, size_t size);
