// The command line and alerts.
#pragma once
#include "hostapi/host_api.h"
#include "hostapi/lisp.h"

// The request was refused: an answer that does not fit into the caller's buffer.
#define RTREJ (-5003)

// Appends to the command-line transcript; returns the count of characters.
HOST_API int acutPrintf(const char* format, ...);
// An alert box with the host's own caption; returns when the user has closed it.
HOST_API int acedAlert(const char* message);

// Prints prompt on a line of its own and reads the user's answer into result, a
// buffer of bufLen bytes. cronly nonzero: the answer is the line as typed, blanks
// included (a name); zero: the line without its surrounding blanks.
// RTNORM: result holds the answer; just Enter gives the empty text.
// RTCAN: ESC, or the input ended.
// RTREJ: the line as typed has bufLen characters or more; result is empty, nothing
// is cut.
// RTERROR: no result buffer.
HOST_API int acedGetString(int cronly, const char* prompt, char* result, size_t bufLen);

// Whether the user pressed ESC since the last call: a long command asks between
// its steps and stops. 1 when ESC was pressed, else 0.
HOST_API int acedUsrBrk();

// A line of progress of a long command: rewritten in place while the command line
// is a terminal, each one a line of its own where the output is kept (a session
// file's transcript, a test's). The next printed line starts on a line of its own.
HOST_API void acutPrintProgress(const char* text);
