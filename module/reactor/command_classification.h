// Which commands are preset commands, and the preset section of each.
#pragma once
#include "presets/command_map.h"

#include <string>
#include <vector>

// The preset section (SchraffurLayer, BemassungsLayer, TextLayer) of the command
// whose global name is commandName, or null when it is no preset command. Names
// are compared byte for byte: "hatch" or "HATCHX" are no preset commands.
const char* PresetSectionOfCommand(const char* commandName);

// True for the module's own commands, LAYERVORGABE, LAYERVORGABEPRUEFEN and
// LAYERVORGABEORDNER and their command-line forms with a dash, in any case: they
// never switch, whatever the user maps.
bool IsModuleCommand(const char* commandName);

// True for the host's commands that a key with '*' or '?' never takes: those
// that set the current layer themselves (a switch would show the preset layer as
// the current one and undo the user's choice), the file commands (the saved
// drawing would keep the preset layer as its current one) and the inquiry
// commands (they would report the preset layer as current).
bool IsNeverTakenByPattern(const char* commandName);

// The [Befehle] entry that gives the command its category: the first whose key
// matches it, in file order; null when none does. A key with '*' or '?' takes
// neither the commands above nor a command started while another one runs; a key
// that names the command itself takes it all the same.
const CommandMapEntry* UserCommandEntry(const std::vector<CommandMapEntry>& entries,
                                        const char* commandName, bool startedInsideAnother);

// True for [Befehle] and [Optionen]: their keys are no layer preset.
bool IsOwnSectionOfFile(const std::string& section);
