// Answers to the prompts of the host's drawing commands.
#pragma once
#include "drawing/database_impl.h"

#include <string>

enum AnswerKind {
    kAnswerGiven,     // a usable answer
    kAnswerEmpty,     // just Enter
    kAnswerCancelled, // ESC, or the input ended
};

// "x,y" or "x,y,z", numbers in the C notation, blanks around them allowed.
bool parsePoint(const char* text, HostEntityPoint& point);
// A number above zero, in the C notation, blanks around it allowed.
bool parsePositiveNumber(const char* text, double& value);
// True for the answer that cancels a command: ESC (any case) or the escape
// character itself.
bool isCancelAnswer(const char* text);

// Prompts and reads one line; an empty line stays empty.
AnswerKind askLine(const char* prompt, std::string& answer);
// Prompts for a point. A given answer that is no point prints a German message
// and sets usable to false (the command then fails).
AnswerKind askPoint(const char* prompt, HostEntityPoint& point, bool& usable);

// Prompts for a length such as a radius; like askPoint, an answer that is no
// number above zero prints a German message and sets usable to false.
AnswerKind askPositiveNumber(const char* prompt, double& value, bool& usable);

// The message a cancelled command prints.
void printCancelled();
