// The command -Layervorgabe: the presets of one category asked for on the command
// line and saved, for scripts and for work without the dialog.
#pragma once

// Its global and local name: the dialog command's, after the host's dash for a
// command's command-line form.
inline constexpr char kLayervorgabeCmdlineCommandName[] = "-Layervorgabe";

void LayervorgabeCmdlineCommand();
