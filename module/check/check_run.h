// A check in its steps, for the opened drawing and for drawings that are not open
// alike: the presets read once per command, each drawing's preset layers and its
// walk, and the move of what the chosen categories announced.
#pragma once
#include "check/check_prompts.h"
#include "check/check_targets.h"
#include "check/model_space_tally.h"
#include "presets/command_map.h"
#include "presets/preset_file_sections.h"

#include <memory>
#include <string>
#include <vector>

// What a check takes of the preset file in force, read once per command.
struct CheckPresets {
    std::string path;
    std::shared_ptr<const PresetFileSections> sections;
    std::vector<PresetCategoryChoice> categories;
    std::vector<CommandMapEntry> objectEntries;
    PresetOptions options;
    // The presets of the categories, in their order, without a drawing's layers.
    std::vector<CheckTarget> presets;
};

// The categories of the file in force without reading any preset of them (so no
// box for a missing value); the three alone when there is no file.
std::vector<PresetCategoryChoice> CheckCategoriesInForce();

// The two prompts of a check's command-line forms: the action, then the categories
// of the file in force (the three without one). False on ESC or at the end of the
// input.
bool AskWhatToCheck(CheckAction& action, CategoryMask& chosen);

// The file in force read for a check, the lines of [Objekte] entries that cannot
// count said. Without the file: the lookup's box and the preset dialog, once, the
// line that nothing is checked, and false.
bool ReadCheckPresets(CheckPresets& presets);

// One drawing checked: its preset layers as it holds them, and its walk.
struct DrawingCheck {
    std::vector<CheckTarget> targets;
    CheckTally tally;
};

// The working drawing checked against the presets.
DrawingCheck CheckWorkingDrawing(const CheckPresets& presets);

bool AnythingOffItsLayer(const DrawingCheck& check, const CategoryMask& chosen);
bool AnythingToMove(const DrawingCheck& check, const CategoryMask& chosen);

// How the move of one category ended.
struct CategoryMoved {
    int moved = 0;
    int stayedLocked = 0; // on locked layers: found so by the walk or by the move
    int failed = 0;
};

// Moves the objects of the chosen categories onto their preset layers (made ready
// as the switch makes them); one outcome per category, in their order.
std::vector<CategoryMoved> MoveChosen(const DrawingCheck& check, const CategoryMask& chosen,
                                      bool byLayerLook);
