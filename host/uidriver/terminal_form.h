// Windows as a person at the terminal reads them: a message box as one line with
// its buttons, a dialog as a small form laid out in the rows and columns of the
// window, and the answers both take.
#pragma once
#include <windows.h>

#include <string>

// "\n[caption] text  [OK]"
std::string TerminalBox(HWND hBox, const std::string& caption, const std::string& text);
// "\n[caption]", a header line with the group boxes' captions, one line per row of
// labels and fields (id and text; a list box's choice by name), then the buttons.
std::string TerminalForm(HWND hDialog);
// What can be answered to this window, with the entries of its combo boxes.
std::string AnswerGrammar(HWND hWnd, bool isMessageBox);
