#include "check/layervorgabe_pruefen_command.h"

#include "check/check_prompts.h"
#include "check/check_report.h"
#include "check/check_run.h"
#include "check/move_question.h"
#include "hostapi/cmdline.h"
#include "hostapi/commands.h"
#include "presets/file_identity.h"
#include "presets/preset_names.h"
#include "presets/preset_sections_kept.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

void EndCancelled() {
    acutPrintf("\n*Abbruch*");
    acedSetCommandStatus(RTCAN);
}

// The walk of the working drawing, or false with the line that it cannot be read.
bool Walked(const DrawingCheck& check) {
    if (check.tally.walked) {
        return true;
    }
    acutPrintf("\nDer Modellbereich der Zeichnung ist nicht zu lesen: es wird nichts "
               "gepr\xFC"
               "ft.");
    acedSetCommandStatus(RTERROR);
    return false;
}

// The report of the chosen categories; false, after the line that says so, when
// there is nothing to move in them.
bool ReportWithMoves(const CheckPresets& presets, const DrawingCheck& check,
                     const CategoryMask& chosen) {
    PrintReport(check.targets, check.tally, presets.options.byLayerLook, chosen);
    if (!AnythingOffItsLayer(check, chosen)) {
        acutPrintf("\nAlle Objekte liegen auf ihren Vorgabelayern.");
        return false;
    }
    if (!AnythingToMove(check, chosen)) {
        acutPrintf("\nKeines dieser Objekte kann verschoben werden.");
        return false;
    }
    return true;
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

// What was announced came from the file; without it, or with other presets in
// it, the move would create layers and move objects the report did not show.
void MoveIfPresetsStay(const CheckPresets& presets, const DrawingCheck& check,
                       const CategoryMask& chosen) {
    if (!IsFileAt(presets.path)) {
        acutPrintf("\nDie Layervoreinstellung \"%s\" ist nicht mehr vorhanden: es wird "
                   "nichts verschoben.",
                   presets.path.c_str());
        acedSetCommandStatus(RTERROR);
        return;
    }
    if (!ReadsAsReported(*ThePresetSectionsKept().Of(presets.path), *presets.sections,
                         presets.categories)) {
        acutPrintf("\nDie Layervoreinstellung \"%s\" hat sich seit dem Bericht ge\xE4"
                   "ndert: es wird nichts verschoben.",
                   presets.path.c_str());
        acedSetCommandStatus(RTERROR);
        return;
    }
    PrintMoveResults(check.targets, check.tally, chosen,
                     MoveChosen(check, chosen, presets.options.byLayerLook));
}

} // namespace

void LayervorgabePruefenCommand() {
    CheckPresets presets;
    if (!ReadCheckPresets(presets)) {
        return;
    }
    const DrawingCheck check = CheckWorkingDrawing(presets);
    if (!Walked(check)) {
        return;
    }
    CategoryMask chosen(presets.categories.size(), true);
    if (!ReportWithMoves(presets, check, chosen)) {
        return;
    }
    for (;;) {
        switch (AskMoveQuestion()) {
        case MoveAnswer::kList:
            PrintMoveList(check.targets, check.tally, chosen);
            continue;
        case MoveAnswer::kCategories:
            if (!AskCheckCategories(presets.categories, chosen)) {
                return EndCancelled();
            }
            if (!ReportWithMoves(presets, check, chosen)) {
                return;
            }
            continue;
        case MoveAnswer::kNo:
            acutPrintf("\nEs wurde nichts verschoben.");
            return;
        case MoveAnswer::kCancelled:
            return EndCancelled();
        case MoveAnswer::kYes:
            MoveIfPresetsStay(presets, check, chosen);
            return;
        }
    }
}

void LayervorgabePruefenCmdlineCommand() {
    // Both answers before anything else, whatever the drawing and the file hold, so
    // that a script's lines are always taken as meant.
    CheckAction action = CheckAction::kCheck;
    CategoryMask chosen;
    if (!AskWhatToCheck(action, chosen)) {
        return EndCancelled();
    }
    CheckPresets presets;
    if (!ReadCheckPresets(presets)) {
        return;
    }
    // The categories as the prompt offered them; the file may name more by now.
    chosen.resize(presets.categories.size(), false);
    const DrawingCheck check = CheckWorkingDrawing(presets);
    if (!Walked(check) || !ReportWithMoves(presets, check, chosen) ||
        action == CheckAction::kCheck) {
        return;
    }
    MoveIfPresetsStay(presets, check, chosen);
}
