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
// The check's command-line form for scripts: its answers first, then no question.
inline constexpr char kLayervorgabePruefenCmdlineCommandName[] = "-LAYERVORGABEPRUEFEN";
// Checks, and tidies, every drawing of a folder, none of them opened.
inline constexpr char kLayervorgabeOrdnerCommandName[] = "LAYERVORGABEORDNER";

// Every name above without its dash, which the switch never takes with or without one.
inline constexpr const char* kModuleCommandNames[] = {
    kLayervorgabeCommandName, kLayervorgabePruefenCommandName, kLayervorgabeOrdnerCommandName};
