/*
 * Puts the results of a check and of the move after it into German command-line text. The printing
 * functions walk targets, the tally's categories, the chosen flags and, after a move, the outcomes
 * by one shared index, so all of these must keep the same category order and length. PrintReport
 * sums up what lies off its layer, PrintMoveList names single objects, and PrintMoveResults hands
 * each category to PrintMoveResult, which takes its reasons from StayReasons. The functions for
 * [Objekte] entries only build their line and leave the printing to the caller.
 */
#include "check/check_report.h"

#include "check/check_run.h"
#include "hostapi/cmdline.h"
#include "hostapi/entity.h"
#include "layers/opened_object.h"
#include "presetlayer/switch_notices.h"

#include <algorithm>

namespace {

// An entry is shown as written, but a runaway one cut and control bytes as '?',
// so that one bad line cannot flood or garble the command line.
const size_t kShownEntryLength = 60;
// Of the layers the objects of a category lie on, the report names the fullest.
const size_t kNamedLayers = 3;
const size_t kListedPerCategory = 20;
// Of a text in the list, as much as tells one from the other.
const size_t kListedTextLength = 40;

// The text's first length characters, each control character as control, and an
// ellipsis where it goes on.
std::string Shown(const std::string& text, size_t length = kShownEntryLength, char control = '?') {
    std::string shown;
    for (char c : text.substr(0, length)) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // The test needs the unsigned byte: where char is signed, an umlaut such as \xE4 is
        // negative, would fall below 0x20 and be replaced.
        shown += byte < 0x20 || byte == 0x7F ? control : c;
    }
    if (text.size() > length) {
        shown += "\x85";
    }
    return shown;
}

// Key and value are cut separately, so a long key does not push the value out of the line.
std::string Entry(const std::string& key, const std::string& value) {
    return "Der Eintrag \"" + Shown(key) + "=" + Shown(value) + "\" in [Objekte]";
}

const char kEntryVoid[] = ": er gilt nicht.";

// Layers by how many objects lie there, the first met first among equals.
std::string LayerSummary(const CheckTally& tally, const CategoryTally& counts) {
    // Holds indices into perLayer, which are also those of tally.layers. With counts {2, 0, 5, 2,
    // 1} the indices 0, 2, 3, 4 are kept and sorted to 2, 0, 3, 4; the first three are named and
    // the ellipsis stands for the last.
    std::vector<size_t> layers;
    for (size_t layer = 0; layer < counts.perLayer.size(); ++layer) {
        if (counts.perLayer[layer] > 0) {
            layers.push_back(layer);
        }
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [&](size_t a, size_t b) { return counts.perLayer[a] > counts.perLayer[b]; });
    std::string summary;
    for (size_t i = 0; i < layers.size() && i < kNamedLayers; ++i) {
        summary += (i ? ", " : "") + tally.layers[layers[i]].name + ": " +
                   std::to_string(counts.perLayer[layers[i]]);
    }
    if (layers.size() > kNamedLayers) {
        summary += ", \x85";
    }
    return summary;
}

const char kObjectsStay[] = "die Objekte bleiben auf ihren Layern.";

void SayUnusableTarget(const CheckTarget& target) {
    const std::string& name = target.preset.name;
    switch (target.use) {
    case TargetUse::kNameRefused:
        SayNameRefused(name, kObjectsStay);
        break;
    case TargetUse::kLocked:
        SayLayerLocked(name, kObjectsStay);
        break;
    case TargetUse::kFrozen:
        SayLayerFrozen(name, kObjectsStay);
        break;
    case TargetUse::kUsable:
        // A layer that is off still takes objects, so this is only a warning that they will not be
        // seen. With thaw set the line is left out, since the move makes the layer ready first.
        if (target.state.off && !target.thaw) {
            SayLayerOff(name, "verschobene Objekte sind nicht sichtbar.");
        }
        break;
    }
}

// A text's or an mtext's beginning, after a blank, in quotation marks; empty for
// every other entity. A line break or tab shows as a blank, so one object keeps
// one line.
std::string ListedText(const AcDbEntity* entity) {
    // isKindOf accepts derived classes too, so an attribute definition, which is an AcDbText, is
    // listed with its text.
    const char* text =
        entity->isKindOf(AcDbText::desc())    ? static_cast<const AcDbText*>(entity)->textString()
        : entity->isKindOf(AcDbMText::desc()) ? static_cast<const AcDbMText*>(entity)->contents()
                                              : nullptr;
    return text ? " \"" + Shown(text, kListedTextLength, ' ') + "\"" : std::string();
}

} // namespace

// Works from counts alone, in a fixed order: target layer, locked source layers, failures. With 2
// on locked layers and 1 failed it gives "auf gesperrten Layern, 1 nicht zu ändern".
std::string StayReasons(const CheckTarget& target, const CategoryTally& counts, int stayedLocked,
                        int failed) {
    std::vector<std::string> reasons;
    if (counts.withoutTarget > 0) {
        // The last branch takes every other use, kUsable included, so withoutTarget may be above 0
        // only for a target that cannot serve.
        reasons.push_back(target.use == TargetUse::kNameRefused ? "Layername ung\xFCltig"
                          : target.use == TargetUse::kLocked    ? "Vorgabelayer gesperrt"
                                                                : "Vorgabelayer gefroren");
    }
    if (stayedLocked > 0) {
        reasons.push_back("auf gesperrten Layern");
    }
    if (failed > 0) {
        reasons.push_back(std::to_string(failed) + " nicht zu \xE4ndern");
    }
    std::string text;
    for (const std::string& reason : reasons) {
        text += (text.empty() ? "" : ", ") + reason;
    }
    return text;
}

std::string ObjectEntryIncomplete(const std::string& key, const std::string& value) {
    return "\n" + Entry(key, value) + " ist unvollst\xE4ndig" + kEntryVoid;
}

std::string ObjectEntryNamesNoType(const std::string& key, const std::string& value) {
    return "\n" + Entry(key, value) + " nennt keinen Objekttyp" + kEntryVoid;
}

std::string ObjectEntryNamesNoCategory(const std::string& key, const std::string& value) {
    return "\n" + Entry(key, value) + " nennt keine Kategorie" + kEntryVoid;
}

// Unlike the other entry lines this one ends without kEntryVoid, as it has to say which of the two
// entries counts.
std::string ObjectEntryContradicts(const std::string& key, const std::string& value,
                                   const std::string& earlierKey, const std::string& earlierValue) {
    return "\n" + Entry(key, value) + " widerspricht \"" + Shown(earlierKey) + "=" +
           Shown(earlierValue) + "\": es gilt der erste.";
}

// Only 1 takes the singular, so 0 gives "0 Objekte"; the singular is the same in the dative, as in
// "von 1 Objekt".
std::string Objects(int count, bool dative) {
    return std::to_string(count) + (count == 1 ? " Objekt" : dative ? " Objekten" : " Objekte");
}

void PrintReport(const std::vector<CheckTarget>& targets, const CheckTally& tally, bool byLayerLook,
                 const CategoryMask& chosen) {
    // These sums cover the chosen categories only and are said once, below the lines of the
    // categories.
    int onLocked = 0;
    int withoutTarget = 0;
    int hidden = 0;
    int moves = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!chosen[i]) {
            continue;
        }
        const CheckTarget& target = targets[i];
        const CategoryTally& counts = tally.categories[i];
        if (counts.total == 0) {
            acutPrintf("\n%s: keine Objekte", target.word.c_str());
            continue;
        }
        // A locked or frozen preset layer matters only if something would have to move there;
        // otherwise nothing is said of it.
        if (counts.notOnPreset > 0) {
            SayUnusableTarget(target);
        }
        // The strings behind these c_str() calls are temporaries that live until the call has
        // returned, so the pointers hold for the printing.
        acutPrintf("\n%s: %d von %s nicht auf Layer \"%s\"", target.word.c_str(),
                   counts.notOnPreset, Objects(counts.total, true).c_str(),
                   target.preset.name.c_str());
        if (counts.notOnPreset > 0) {
            acutPrintf(" (%s)", LayerSummary(tally, counts).c_str());
        }
        onLocked += counts.onLockedLayers;
        withoutTarget += counts.withoutTarget;
        hidden += counts.hidden;
        moves += int(counts.moves.size());
    }
    // The two counts are added up, so an object may be counted in only one of them.
    if (onLocked + withoutTarget > 0) {
        std::string parts;
        if (onLocked > 0) {
            parts = std::to_string(onLocked) + " auf gesperrten Layern";
        }
        if (withoutTarget > 0) {
            parts += (parts.empty() ? "" : ", ") + std::to_string(withoutTarget) +
                     " ohne nutzbaren Vorgabelayer";
        }
        acutPrintf("\nNicht zu verschieben: %s (%s)", Objects(onLocked + withoutTarget).c_str(),
                   parts.c_str());
    }
    if (hidden > 0) {
        acutPrintf("\nVon den zu verschiebenden Objekten %s %d auf gefrorenen oder "
                   "ausgeschalteten Layern.",
                   hidden == 1 ? "liegt" : "liegen", hidden);
    }
    if (byLayerLook && moves > 0) {
        acutPrintf("\nVonLayer=1: verschobene Objekte erhalten Farbe, Linientyp und "
                   "Linienst\xE4rke VonLayer.");
    }
}

void PrintMoveList(const std::vector<CheckTarget>& targets, const CheckTally& tally,
                   const CategoryMask& chosen) {
    for (size_t i = 0; i < targets.size(); ++i) {
        const ObjectList& moves = tally.categories[i].moves;
        if (!chosen[i] || moves.empty()) {
            continue;
        }
        acutPrintf("\n%s:", targets[i].word.c_str());
        for (size_t k = 0; k < moves.size() && k < kListedPerCategory; ++k) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, moves[k], AcDb::kForRead) != Acad::eOk) {
                // An object that cannot be opened is skipped but still uses up one of the twenty
                // places.
                continue;
            }
            OpenedObject entityOpen(entity);
            acutPrintf("\n  %s %s%s auf Layer \"%s\"", entity->handle(), entity->dxfType(),
                       ListedText(entity).c_str(), entity->layer());
        }
        // The rest is reckoned from the size of the list, not from the lines printed: 23 moves
        // give "und 3 weitere".
        if (moves.size() > kListedPerCategory) {
            acutPrintf("\n  \x85 und %d weitere", int(moves.size() - kListedPerCategory));
        }
    }
}

void PrintMoveResults(const std::vector<CheckTarget>& targets, const CheckTally& tally,
                      const CategoryMask& chosen, const std::vector<CategoryMoved>& outcomes) {
    for (size_t i = 0; i < targets.size(); ++i) {
        const CategoryTally& counts = tally.categories[i];
        // Goes by notOnPreset, not by what was moved, so a category whose objects all stayed still
        // gets its line, with "0 Objekte".
        if (chosen[i] && counts.notOnPreset > 0) {
            PrintMoveResult(targets[i], counts, outcomes[i].moved, outcomes[i].stayedLocked,
                            outcomes[i].failed);
        }
    }
}

void PrintMoveResult(const CheckTarget& target, const CategoryTally& counts, int moved,
                     int stayedLocked, int failed) {
    acutPrintf("\n%s: %s auf Layer \"%s\" verschoben", target.word.c_str(), Objects(moved).c_str(),
               target.preset.name.c_str());
    // stayedLocked as MoveChosen fills it already holds counts.onLockedLayers, which must not be
    // added again. With 2 found locked by the walk, 1 more by the move and 1 failure, stayed is 3
    // + 1 = 4.
    const int stayed = counts.withoutTarget + stayedLocked + failed;
    if (stayed > 0) {
        acutPrintf(", %d geblieben (%s)", stayed,
                   StayReasons(target, counts, stayedLocked, failed).c_str());
    }
    acutPrintf(".");
}
