// The programs an answer starts (the help page's opener), which the driver lets
// finish before it reads the next answer.
#pragma once
#include <windows.h>

#include <vector>

// The programs this process started that still run, by process id.
std::vector<DWORD> RunningChildPrograms();

// After an answer: while a program that is not among those running before it
// still runs (for at most a few seconds), and half a second after, the thread's
// messages are delivered. So what a window makes of such a program's end, a box
// that says the page could not be shown, comes before the next answer is read,
// as a person at the window would see it. Returns at once when the answer
// started nothing.
void AwaitStartedPrograms(const std::vector<DWORD>& runningBefore);
