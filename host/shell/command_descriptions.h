// What each of the host's own commands does, in one line, for the command list.
#pragma once

// Null for a command the host does not describe (one of an application).
const char* describeHostCommand(const char* globalName);
