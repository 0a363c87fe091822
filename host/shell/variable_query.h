// (getvar "NAME") typed at a prompt, as on the host's command line: prints the
// system variable's value without starting a command, so nothing is notified.
#pragma once

// True when line is such a query; the value (or nil) has then been printed.
bool answerVariableQuery(const char* line);
