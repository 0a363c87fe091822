// The command -Layervorgabe: the presets of one category asked for on the command
// line and saved, for scripts and for work without the dialog.
#pragma once

void LayervorgabeCmdlineCommand();
