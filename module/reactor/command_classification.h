// Which commands are preset commands, and the preset section of each.
#pragma once

// The preset section (SchraffurLayer, BemassungsLayer, TextLayer) of the command
// whose global name is commandName, or null when it is no preset command. Names
// are compared byte for byte: "hatch" or "HATCHX" are no preset commands.
const char* PresetSectionOfCommand(const char* commandName);

// True for the module's own commands, LAYERVORGABE and its command-line form
// -LAYERVORGABE, in any case: they never switch, whatever the user maps.
bool IsModuleCommand(const char* commandName);
