// U, UNDO and REDO: the steps of the working drawing's undo, one per command.
#pragma once

void registerUndoCommands();
