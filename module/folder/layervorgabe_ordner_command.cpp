/*
 * Asks for a folder, whether to include subfolders, and what to check, then takes the DXF files
 * found there one by one and writes two reports into the folder. Each file yields a DrawingRun,
 * either from CheckDrawingFile or, for the opened drawing, from OpenedRun; its rows go into the
 * reports and its counts into the closing line. A drawing that cannot be read or saved gives a
 * single row with the reason, and the run goes on with the next.
 */
#include "folder/layervorgabe_ordner_command.h"

#include "check/check_prompts.h"
#include "check/check_report.h"
#include "check/check_run.h"
#include "folder/drawing_files.h"
#include "folder/folder_report.h"
#include "folder/side_drawing.h"
#include "hostapi/cmdline.h"
#include "hostapi/commands.h"
#include "hostapi/sysvars.h"
#include "presets/file_identity.h"
#include "presets/preset_file_in_force.h"
#include "presets/preset_text.h"
#include "presets/typed_answer.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// A folder's path, and a list of every category, fit.
const size_t kAnswerBuffer = 2048;
// A longer path is shown by its beginning and its file's name.
const size_t kShownPathLength = 60;

// The command returns right after this, before a drawing is touched.
void EndCancelled() {
    acutPrintf("\n*Abbruch*");
    acedSetCommandStatus(RTCAN);
}

// The folder as typed, without quotation marks and without a closing backslash.
bool AskFolder(std::string& folder) {
    // Asks again until something is left after trimming; false passes on that AskWholeAnswer gave
    // no answer.
    for (;;) {
        std::string typed;
        if (!AskWholeAnswer(1, "Ordner der Zeichnungen eingeben: ", kAnswerBuffer - 1, typed)) {
            return false;
        }
        folder = WithoutProfileBlanks(typed);
        // The marks go before the backslashes do, so "C:\Plans\" becomes C:\Plans. A lone mark is
        // too short to be a pair and stays.
        if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"') {
            folder = folder.substr(1, folder.size() - 2);
        }
        while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/') &&
               folder[folder.size() - 2] != ':') {
            folder.pop_back();
        }
        if (!folder.empty()) {
            return true;
        }
    }
}

bool AskSubfolders(bool& subfolders) {
    for (;;) {
        char buffer[64] = {};
        const int status =
            acedGetString(0, "Unterordner einbeziehen? [Ja/Nein] <Nein>: ", buffer, sizeof buffer);
        if (status != RTNORM && status != RTREJ) {
            return false;
        }
        const std::string typed = UpperText(WithoutProfileBlanks(buffer));
        // compare tests whether the answer is a beginning of NEIN: N, ne and Nein pass, NEINX does
        // not. An empty answer takes the default and must be caught here, since it is a beginning
        // of JA as well.
        if (status == RTNORM &&
            (typed.empty() || std::string("NEIN").compare(0, typed.size(), typed) == 0)) {
            subfolders = false;
            return true;
        }
        if (status == RTNORM && std::string("JA").compare(0, typed.size(), typed) == 0) {
            subfolders = true;
            return true;
        }
        // A rejected input shows an ellipsis in place of the buffer; then the question comes
        // again.
        acutPrintf("\nUnbekannte Antwort \"%s\": erwartet wird Ja oder Nein.",
                   status == RTNORM ? buffer : "\x85");
    }
}

// The path as the progress line shows it: whole, or its first part (a drive, ..)
// and its file.
std::string ShownPath(const std::string& path) {
    if (path.size() <= kShownPathLength) {
        return path;
    }
    // Keeps the part up to the first backslash and the part from the last one on, so a long path
    // on drive C shows as C:\, an ellipsis and \Plan.dxf. With one backslash or none there is no
    // middle to leave out. A long file name can still exceed the limit.
    const size_t first = path.find('\\');
    const size_t last = path.find_last_of('\\');
    if (first == std::string::npos || last == std::string::npos || last <= first) {
        return path;
    }
    return path.substr(0, first + 1) + "\x85" + path.substr(last);
}

// A system variable's text; empty when the host gives none.
std::string TextVariable(const char* name) {
    AcResultBuffer value(RTSTR);
    // The result type is checked before the string is read, since resval is a union.
    if (!value.get() || acedGetVar(name, value.get()) != RTNORM || value.get()->restype != RTSTR ||
        !value.get()->resval.rstring) {
        return std::string();
    }
    return value.get()->resval.rstring;
}

// The full path of the file the opened drawing was opened from or saved to; empty
// for a drawing that has none.
std::string OpenedDrawingFile() {
    const std::string folder = WorkingDrawingFolder();
    // Folder and name are joined without a separator, so the folder has to bring its closing one.
    return folder.empty() ? std::string() : FullPath(folder + TextVariable("DWGNAME"));
}

// What became of one drawing.
struct DrawingRun {
    // One row for each chosen category, or a single row with an empty category when the drawing
    // was not checked or not saved.
    std::vector<FolderReportRow> rows;
    int moved = 0;       // objects moved and saved
    int notOnPreset = 0; // objects off their preset layers
    bool unread = false;
    bool unsaved = false;
    bool opened = false; // the opened drawing's file, left alone
};

// Reads one drawing, checks it and, with kMove, tidies and saves it. path is what gets opened,
// file is the name shown in the report. The database belongs to this call, so changes that were
// not saved are dropped with it on return.
DrawingRun CheckDrawingFile(const std::string& path, const std::string& file,
                            const CheckPresets& presets, const CategoryMask& chosen,
                            CheckAction action) {
    DrawingRun run;
    std::string reason;
    std::unique_ptr<AcDbDatabase> drawing = ReadSideDrawing(path, reason);
    if (!drawing) {
        run.unread = true;
        run.rows.push_back({file, std::string(), 0, 0, 0, 0, "nicht zu lesen: " + reason});
        return run;
    }
    DrawingCheck check;
    std::vector<CategoryMoved> outcomes;
    {
        // The block ends the switch before the save and the returns below, so the host has its
        // former database back while drawing still exists.
        const WorkingDatabaseSet working(drawing.get());
        check = CheckWorkingDrawing(presets);
        if (check.tally.walked && action == CheckAction::kMove) {
            outcomes = MoveChosen(check, chosen, presets.options.byLayerLook);
        }
    }
    if (!check.tally.walked) {
        run.unread = true;
        run.rows.push_back(
            {file, std::string(), 0, 0, 0, 0, "nicht zu lesen: der Modellbereich fehlt"});
        return run;
    }
    int moved = 0;
    for (const CategoryMoved& outcome : outcomes) {
        moved += outcome.moved;
    }
    // A drawing in which nothing moved is not written, so its file stays as it was.
    if (moved > 0 && !SaveSideDrawing(*drawing, reason)) {
        // Returns before run.moved is set, so objects whose move was not saved are not counted as
        // moved. This one row stands in place of the category rows.
        run.unsaved = true;
        run.rows.push_back({file, std::string(), 0, 0, 0, 0, "nicht zu speichern: " + reason});
        return run;
    }
    run.moved = moved;
    // The targets, the tally's categories, the mask and, with kMove, the outcomes all run on the
    // same index.
    for (size_t i = 0; i < check.targets.size(); ++i) {
        if (!chosen[i]) {
            continue;
        }
        const CategoryTally& counts = check.tally.categories[i];
        // Starts as the row of a plain check: nothing moved, so whatever is off its preset layer
        // stayed.
        FolderReportRow row{file, check.targets[i].word, counts.total, counts.notOnPreset,
                            0,    counts.notOnPreset,    std::string()};
        run.notOnPreset += counts.notOnPreset;
        if (action == CheckAction::kMove) {
            // With 12 objects off their layer and 9 moved, 3 stayed, and StayReasons supplies the
            // text for them.
            const CategoryMoved& outcome = outcomes[i];
            row.moved = outcome.moved;
            row.stayed = counts.notOnPreset - outcome.moved;
            row.reason =
                StayReasons(check.targets[i], counts, outcome.stayedLocked, outcome.failed);
        } else if (counts.notOnPreset > 0) {
            row.reason = "nur gepr\xFC"
                         "ft";
        }
        run.rows.push_back(row);
    }
    return run;
}

// The empty category makes the reports show it without counts like a failed drawing, but the
// opened flag keeps it out of the unread number.
DrawingRun OpenedRun(const std::string& file) {
    DrawingRun run;
    run.opened = true;
    run.rows.push_back({file, std::string(), 0, 0, 0, 0,
                        "nicht gepr\xFC"
                        "ft: die ge\xF6"
                        "ffnete Zeichnung"});
    return run;
}

// The flags are tested first because the counts are 0 whenever one is set; a run sets at most one
// of them.
std::string ProgressLine(size_t at, size_t count, const std::string& path, const DrawingRun& run,
                         CheckAction action) {
    std::string line =
        std::to_string(at) + " von " + std::to_string(count) + ": " + ShownPath(path) + " \x96 ";
    if (run.unread) {
        return line + "nicht zu lesen";
    }
    if (run.unsaved) {
        return line + "nicht zu speichern";
    }
    if (run.opened) {
        return line + "ge\xF6"
                      "ffnet, nicht gepr\xFC"
                      "ft";
    }
    return line + (action == CheckAction::kMove
                       ? Objects(run.moved) + " verschoben"
                       : Objects(run.notOnPreset) + " nicht auf ihren Vorgabelayern");
}

} // namespace

void LayervorgabeOrdnerCommand() {
    // The four answers before anything else, so that a script's lines are always
    // taken as meant.
    std::string folder;
    if (!AskFolder(folder)) {
        return EndCancelled();
    }
    bool subfolders = false;
    if (!AskSubfolders(subfolders)) {
        return EndCancelled();
    }
    CheckAction action = CheckAction::kCheck;
    CategoryMask chosen;
    if (!AskWhatToCheck(action, chosen)) {
        return EndCancelled();
    }
    if (!IsFolder(folder)) {
        acutPrintf("\nDen Ordner \"%s\" gibt es nicht.", folder.c_str());
        acedSetCommandStatus(RTERROR);
        return;
    }
    CheckPresets presets;
    if (!ReadCheckPresets(presets)) {
        return;
    }
    // CheckDrawingFile reads the mask by index; categories the answer did not cover are filled in
    // as not chosen.
    chosen.resize(presets.categories.size(), false);
    const std::vector<std::string> files = FindDrawingFiles(folder, subfolders);
    // Without files no report is written, and the command status is left as it is.
    if (files.empty()) {
        acutPrintf("\nIm Ordner \"%s\" liegt keine DXF-Datei.", folder.c_str());
        return;
    }
    const std::string opened = OpenedDrawingFile();
    std::vector<FolderReportRow> rows;
    size_t done = 0;
    int moved = 0;
    int notOnPreset = 0;
    int unread = 0;
    int unsaved = 0;
    bool stopped = false;
    bool openedSkipped = false;
    for (const std::string& path : files) {
        // ESC is asked for between drawings: what was saved stays saved.
        if (done > 0 && acedUsrBrk()) {
            stopped = true;
            break;
        }
        // Cuts the folder and one backslash: C:\Plans\sub\a.dxf below C:\Plans becomes sub\a.dxf.
        // This rests on the way FindDrawingFiles builds its paths.
        const std::string file = path.substr(folder.size() + 1);
        // Its file is the opened drawing's to save: a tidy of the file would be
        // undone by the next SAVE, or would undo what the user saves.
        const DrawingRun run =
            !opened.empty() && (lstrcmpiA(FullPath(path).c_str(), opened.c_str()) == 0 ||
                                SameFileAt(path, opened))
                ? OpenedRun(file)
                : CheckDrawingFile(path, file, presets, chosen, action);
        // Failed and skipped drawings count too, so the closing line gives the number of files
        // gone through.
        ++done;
        rows.insert(rows.end(), run.rows.begin(), run.rows.end());
        moved += run.moved;
        notOnPreset += run.notOnPreset;
        unread += run.unread ? 1 : 0;
        unsaved += run.unsaved ? 1 : 0;
        openedSkipped = openedSkipped || run.opened;
        acutPrintProgress(ProgressLine(done, files.size(), path, run, action).c_str());
    }
    if (stopped) {
        acutPrintf("\nMit ESC angehalten nach %d von %d Zeichnungen, zuletzt \"%s\"; die "
                   "\xFC"
                   "brigen sind nicht gepr\xFC"
                   "ft.",
                   int(done), int(files.size()), files[done - 1].c_str());
    }
    acutPrintf("\n%s: %d Zeichnungen, %s %s",
               action == CheckAction::kMove ? "Verschoben"
                                            : "Gepr\xFC"
                                              "ft",
               int(done), Objects(action == CheckAction::kMove ? moved : notOnPreset).c_str(),
               action == CheckAction::kMove ? "verschoben" : "nicht auf ihren Vorgabelayern");
    // Both numbers are printed as soon as one of them is above 0.
    if (unread + unsaved > 0) {
        acutPrintf("; %d nicht zu lesen, %d nicht zu speichern", unread, unsaved);
    }
    if (openedSkipped) {
        acutPrintf("; die ge\xF6"
                   "ffnete Zeichnung ist nicht gepr\xFC"
                   "ft");
    }
    acutPrintf(".");
    const std::string title = "Layervorgaben-Pr\xFC"
                              "fung " +
                              folder;
    // After ESC the reports are still written, with the rows gathered so far. If one cannot be
    // written, the other is tried all the same.
    bool written = true;
    for (const auto& report :
         {std::make_pair(std::string(kFolderReportCsv), FolderReportCsv(rows)),
          std::make_pair(std::string(kFolderReportHtml), FolderReportHtml(title, rows))}) {
        const std::string path = folder + "\\" + report.first;
        if (WriteReportFile(path, report.second)) {
            acutPrintf("\nBericht: \"%s\"", path.c_str());
        } else {
            acutPrintf("\nDer Bericht \"%s\" kann nicht geschrieben werden.", path.c_str());
            written = false;
        }
    }
    // ESC outranks a failed report. Drawings that could not be read or saved do not change the
    // status here; they show in the closing line and the reports.
    if (stopped) {
        acedSetCommandStatus(RTCAN);
    } else if (!written) {
        acedSetCommandStatus(RTERROR);
    }
}
