// One answer typed at a command-line prompt, whole: an answer longer than limit
// characters is refused with a line and asked again, never cut, as a cut name or
// list would be taken as another one.
#pragma once
#include <stddef.h>
#include <string>

// True with the answer; false on ESC or at the end of the input. cronly as
// acedGetString takes it (1: blanks belong to the answer).
bool AskWholeAnswer(int cronly, const std::string& prompt, size_t limit, std::string& answer);
