#include "reactor/command_classification.h"

#include "dialog/layervorgabe_command.h"
#include "presets/preset_names.h"

#include <string.h>
#include <windows.h>

namespace {

struct Category {
    const char* section;
    const char* const* commands;
};

const char* const hatchCommands[] = {"BHATCH", "HATCH", nullptr};
const char* const dimensionCommands[] = {"DIMLINEAR",   "DIMALIGNED", "DIMORDINATE", "DIMRADIUS",
                                         "DIMDIAMETER", "DIMANGULAR", "QDIM",        "DIMBASLINE",
                                         "DIMCONTINUE", "QLEADER",    "DIMCENTER",   nullptr};
const char* const textCommands[] = {"MTEXT", "TEXT", nullptr};

const Category categories[] = {
    {kHatchSection, hatchCommands},
    {kDimensionSection, dimensionCommands},
    {kTextSection, textCommands},
};

} // namespace

const char* PresetSectionOfCommand(const char* commandName) {
    if (!commandName) {
        return nullptr;
    }
    for (const Category& category : categories) {
        for (const char* const* command = category.commands; *command; ++command) {
            if (strcmp(*command, commandName) == 0) {
                return category.section;
            }
        }
    }
    return nullptr;
}

bool IsModuleCommand(const char* commandName) {
    if (!commandName) {
        return false;
    }
    if (*commandName == '-') {
        ++commandName;
    }
    return lstrcmpiA(commandName, kLayervorgabeCommandName) == 0;
}
