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

// Prompts until an answer is taken, Enter or ESC. take gets each given answer
// and returns true when it is used; otherwise it has printed one line that says
// why, and the prompt is asked again. So a refused answer never ends a command,
// and in a script the line after it is read as the next answer, not as a command.
template <class Take> AnswerKind askUntilTaken(const char* prompt, std::string& answer, Take take) {
    for (;;) {
        AnswerKind kind = askLine(prompt, answer);
        if (kind != kAnswerGiven || take(answer)) {
            return kind;
        }
    }
}

// Prompts for a point ("x,y") until one is given.
AnswerKind askPoint(const char* prompt, HostEntityPoint& point);
// Prompts for a length such as a radius: a number above zero.
AnswerKind askPositiveNumber(const char* prompt, double& value);

// The message a cancelled command prints.
void printCancelled();
