// HILFE (and ?): the commands the shell knows, the host's and those of the loaded
// applications, one line each.
#pragma once

void registerHelpCommand();
