// The answer lines of the UI driver, applied to a message box or a dialog.
#pragma once
#include <windows.h>

#include <string>

enum AnswerOutcome {
    kAnswerDone,    // applied; the window may have closed
    kAnswerUnknown, // not understood: hint holds what to tell the user
};

struct AnswerResult {
    AnswerOutcome outcome;
    int command;      // the command sent to the window, 0 for none
    std::string hint; // for kAnswerUnknown
};

// A caption as a user reads it: without the mnemonic ampersands ("&&" is one '&').
std::string WithoutMnemonics(const std::string& caption);

AnswerResult AnswerMessageBox(HWND hBox, const std::string& line);
AnswerResult AnswerDialog(HWND hDialog, const std::string& line);

// What the end of input does: a dialog gets command 2 (IDCANCEL), a box its OK
// (else its cancel, else its first button). A window that still stays open is
// ended all the same, so that a session never hangs. Returns the command sent.
int CloseAtEndOfInput(HWND hWnd, bool isMessageBox);

// Open: the window exists and its modal run has not been ended (ending hides it).
bool WindowStillOpen(HWND hWnd);
