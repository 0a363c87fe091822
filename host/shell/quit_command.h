// QUIT: ends the shell, and with changes that were not saved asks first whether to
// save them. The end of the input ends the shell as well, and then nothing is
// saved: a script never waits at a question nor writes a file it did not ask for.
#pragma once
#include <string>

struct QuitState {
    // The shell ends once the command at the prompt is over.
    bool quit = false;
    // QUIT's Ja for a drawing without a file of its own: SAVE runs next, and the
    // shell ends when it saved.
    bool saveFirst = false;
    // The line the shell prints last when it ends; empty for none.
    std::string lastLine;
};

void registerQuitCommand(QuitState& state);
// After each command of the prompt: the SAVE that QUIT's Ja asked for.
void finishQuit(QuitState& state);
// At the end of the input, the line that says the changes were not saved.
void inputEnded(QuitState& state);
