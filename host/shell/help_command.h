// HILFE (and ?): the commands the shell knows, the host's and those of the loaded
// applications, one line each: what the command does, for an application's
// command the line its application gave the command stack.
#pragma once

void registerHelpCommand();
