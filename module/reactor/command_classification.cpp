#include "reactor/command_classification.h"

#include "commands/command_names.h"
#include "presets/preset_names.h"
#include "presets/preset_text.h"

#include <string.h>
#include <windows.h>

namespace {

struct Category {
    const char* section;
    // Must end with a null pointer: the search in PresetSectionOfCommand has no count and stops
    // only there.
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

const char* const neverTakenByPattern[] = {
    // They set the current layer.
    "CLAYER", "LAYER", "-LAYER",
    // They write the drawing, its current layer with it, or end the session.
    "SAVE", "SAVEAS", "DXFOUT", "QUIT",
    // They replace the drawing, whose current layer is then the file's.
    "OPEN", "DXFIN",
    // They report the drawing as it is.
    "LAYLIST", "LIST", "ENTLIST",
    // They take back or redo whole commands; a switch of their own would be a
    // change after them that ends the list of what can be redone.
    "U", "UNDO", "REDO"};

bool IsPattern(const std::string& key) {
    return key.find_first_of("*?") != std::string::npos;
}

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
    for (const char* name : kModuleCommandNames) {
        if (SameHostName(commandName, name)) {
            return true;
        }
    }
    return false;
}

bool IsNeverTakenByPattern(const char* commandName) {
    if (!commandName) {
        return false;
    }
    const std::string name = UpperText(commandName);
    for (const char* command : neverTakenByPattern) {
        if (name == command) {
            return true;
        }
    }
    return false;
}

const CommandMapEntry* UserCommandEntry(const std::vector<CommandMapEntry>& entries,
                                        const char* commandName, bool startedInsideAnother) {
    // This depends on the command and not on the entry, so it is settled once. With the keys "L*"
    // and "LAYER" in that order, a start of LAYER passes over the first and is given the second.
    const bool patternsTakeIt = !startedInsideAnother && !IsNeverTakenByPattern(commandName);
    for (const CommandMapEntry& entry : entries) {
        if ((patternsTakeIt || !IsPattern(entry.pattern)) &&
            MatchesCommandPattern(entry.pattern.c_str(), commandName)) {
            // Points into the caller's vector, so the result is valid only while that vector lives
            // and is not changed.
            return &entry;
        }
    }
    return nullptr;
}

bool IsOwnSectionOfFile(const std::string& section) {
    // The profile functions find a section without regard to case.
    return SameProfileName(section, kCommandMapSection) ||
           SameProfileName(section, kOptionsSection);
}
