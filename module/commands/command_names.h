// The names of the module's own commands, for those that register them and for
// the switch, which never takes them; the host compares command names without
// regard to case.
#pragma once

// Each is its command's global and local name.
// Opens the preset dialog.
inline constexpr char kLayervorgabeCommandName[] = "Layervorgabe";
// The dialog command's command-line form, after the host's dash for it.
inline constexpr char kLayervorgabeCmdlineCommandName[] = "-Layervorgabe";
// Checks the objects of an existing drawing against their preset layers.
inline constexpr char kLayervorgabePruefenCommandName[] = "LAYERVORGABEPRUEFEN";
