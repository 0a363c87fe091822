#include "check/layervorgabe_pruefen_command.h"

#include "check/check_report.h"
#include "check/check_targets.h"
#include "check/model_space_tally.h"
#include "check/move_question.h"
#include "check/object_categories.h"
#include "check/object_move.h"
#include "dialog/layervorgabe_command.h"
#include "hostapi/cmdline.h"
#include "hostapi/commands.h"
#include "layers/layer_operations.h"
#include "presets/command_map.h"
#include "presets/preset_file_in_force.h"
#include "presets/preset_file_sections.h"
#include "presets/preset_names.h"
#include "presets/preset_sections_kept.h"
#include "presetlayer/preset_layer.h"
#include "presetlayer/switch_notices.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void EndCancelled() {
    acutPrintf("\n*Abbruch*");
    acedSetCommandStatus(RTCAN);
}

bool AnythingToMove(const CheckTally& tally) {
    for (const CategoryTally& counts : tally.categories) {
        if (!counts.moves.empty()) {
            return true;
        }
    }
    return false;
}

bool AnythingOffItsLayer(const CheckTally& tally) {
    for (const CategoryTally& counts : tally.categories) {
        if (counts.notOnPreset > 0) {
            return true;
        }
    }
    return false;
}

// The preset layer made ready to take the objects: created as the switch creates
// it, or thawed under Auftauen=1. Null when it cannot take them.
AcDbObjectId ReadyPresetLayer(const CheckTarget& target) {
    const char* name = target.preset.name.c_str();
    AcDbObjectId layer = FindLayerId(name);
    if (layer.isNull()) {
        bool existing = false;
        if (!ProvidePresetLayer(target.preset, target.values,
                                "die Objekte bleiben auf ihren Layern.", existing)) {
            return AcDbObjectId();
        }
        return FindLayerId(name);
    }
    if (target.thaw && ThawLayer(name)) {
        SayLayerThawed(target.preset.name);
    }
    return layer;
}

void MoveAll(const std::vector<CheckTarget>& targets, const CheckTally& tally, bool byLayerLook) {
    for (size_t i = 0; i < targets.size(); ++i) {
        const CheckTarget& target = targets[i];
        const CategoryTally& counts = tally.categories[i];
        if (counts.notOnPreset == 0) {
            continue;
        }
        MoveOutcome outcome;
        if (!counts.moves.empty()) {
            const AcDbObjectId layer = ReadyPresetLayer(target);
            if (layer.isNull()) {
                outcome.failed = int(counts.moves.size());
            } else {
                outcome = MoveObjects(counts.moves, layer, byLayerLook);
            }
        }
        PrintMoveResult(target, counts, outcome.moved, counts.onLockedLayers + outcome.stayedLocked,
                        outcome.failed);
    }
}

// A file, not a folder or nothing, has the path.
bool IsFileAt(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// True when every section the report was made from reads now as it did then.
bool ReadsAsReported(const PresetFileSections& now, const PresetFileSections& reported,
                     const std::vector<PresetCategoryChoice>& categories) {
    std::vector<std::string> sections = {kCommandMapSection, kObjectMapSection, kOptionsSection};
    for (const PresetCategoryChoice& category : categories) {
        sections.push_back(category.section);
    }
    for (const std::string& section : sections) {
        if (now.Section(section.c_str()).Entries() != reported.Section(section.c_str()).Entries()) {
            return false;
        }
    }
    return true;
}

} // namespace

void LayervorgabePruefenCommand() {
    // The choice of the file in force searched for it already: no second search.
    const PresetFileChoice& choice = PresetFileForCommand();
    const std::string path = choice.place.path;
    if (!choice.found) {
        // The lookup's box and the preset dialog, once for the whole check; what the
        // dialog saved is checked with.
        LookupLayerName(kHatchSection, &LayervorgabeCommand);
        if (!PresetFileExists(path)) {
            acutPrintf("\nOhne Layervoreinstellung wird nichts gepr\xFC"
                       "ft.");
            acedSetCommandStatus(RTERROR);
            return;
        }
    }
    // One read of the file for every section the check needs, parsed only when its
    // bytes differ from those of the last check: the choice's, made at this start.
    const std::shared_ptr<const PresetFileSections> sections =
        choice.sections ? choice.sections : ThePresetSectionsKept().Of(path);
    const PresetFileSections& file = *sections;
    const std::vector<PresetCategoryChoice> categories =
        PresetCategoryChoices(CommandMapOf(file.Section(kCommandMapSection)));
    std::vector<std::string> entryNotices;
    ObjectCategories types(categories, ObjectMapOf(file.Section(kObjectMapSection)), entryNotices);
    for (const std::string& notice : entryNotices) {
        Say(notice);
    }
    const PresetOptions options = PresetOptionsOf(file.Section(kOptionsSection));
    const std::vector<CheckTarget> targets = ReadCheckTargets(file, categories, options);
    const CheckTally tally = TallyModelSpace(types, targets);
    if (!tally.walked) {
        acutPrintf("\nDer Modellbereich der Zeichnung ist nicht zu lesen: es wird nichts "
                   "gepr\xFC"
                   "ft.");
        acedSetCommandStatus(RTERROR);
        return;
    }
    PrintReport(targets, tally, options.byLayerLook);
    if (!AnythingOffItsLayer(tally)) {
        acutPrintf("\nAlle Objekte liegen auf ihren Vorgabelayern.");
        return;
    }
    if (!AnythingToMove(tally)) {
        acutPrintf("\nKeines dieser Objekte kann verschoben werden.");
        return;
    }
    for (;;) {
        switch (AskMoveQuestion()) {
        case MoveAnswer::kList:
            PrintMoveList(targets, tally);
            continue;
        case MoveAnswer::kNo:
            acutPrintf("\nEs wurde nichts verschoben.");
            return;
        case MoveAnswer::kCancelled:
            return EndCancelled();
        case MoveAnswer::kYes:
            // What was announced came from the file; without it, or with other
            // presets in it, the move would create layers and move objects the
            // report did not show.
            if (!IsFileAt(path)) {
                acutPrintf("\nDie Layervoreinstellung \"%s\" ist nicht mehr vorhanden: es wird "
                           "nichts verschoben.",
                           path.c_str());
                acedSetCommandStatus(RTERROR);
                return;
            }
            if (!ReadsAsReported(*ThePresetSectionsKept().Of(path), file, categories)) {
                acutPrintf("\nDie Layervoreinstellung \"%s\" hat sich seit dem Bericht ge\xE4"
                           "ndert: es wird nichts verschoben.",
                           path.c_str());
                acedSetCommandStatus(RTERROR);
                return;
            }
            MoveAll(targets, tally, options.byLayerLook);
            return;
        }
    }
}
