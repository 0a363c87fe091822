#pragma once
#include "hostapi/sysvars.h"

// Puts a host-allocated copy of text into the buffer as its value (type RTSTR),
// releasing a text value it held before.
bool setResultText(resbuf* rb, const char* text);
// Makes the buffer a whole number (type RTSHORT), releasing a text value it held.
void setResultShort(resbuf* rb, short value);
