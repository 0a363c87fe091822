/*
 * Times the module's folder command against the host opening and saving the same drawings one by
 * one. Each round first lays out two folders with identical copies of one template drawing,
 * because both sides write over what they read. One folder goes through OpenAndSave, the other
 * through CheckFolder, and the side that starts changes from round to round. The verdict rests on
 * the median of the ratios of the rounds, while ok separately records whether every step did its
 * work.
 */
#include "bench/folder_figures.h"

#include "bench/beside_program.h"
#include "bench/figure_line.h"
#include "bench/process_memory.h"
#include "tests/support/stopwatch.h"

#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"

#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

namespace {

// The number is also written out in the transcript text that CheckFolder looks for and in the
// printed label, so all three change together.
const int kDrawings = 100;
// Even, so that each side goes first as often.
const int kRounds = 4;
const double kFolderTarget = 1.5;

std::string DrawingIn(const std::string& folder, int k) {
    char name[32];
    // With k = 7 this gives "\Plan-0007.dxf", 14 characters and the terminator, well within the
    // buffer.
    wsprintfA(name, "\\Plan-%04d.dxf", k);
    return folder + name;
}

// The reports a run of the folder wrote.
void RemoveReports(const std::string& folder) {
    DeleteFileA((folder + "\\Layervorgaben-Pruefung.csv").c_str());
    DeleteFileA((folder + "\\Layervorgaben-Pruefung.html").c_str());
}

// The folder afresh: kDrawings copies of the drawing, and nothing else.
bool FreshFolder(const std::string& folder, const std::string& drawing) {
    // The result is not looked at: from the second round on the folder exists and the call fails
    // as expected. A folder that could not be made shows in the first copy.
    CreateDirectoryA(folder.c_str(), nullptr);
    RemoveReports(folder);
    for (int k = 0; k < kDrawings; ++k) {
        // FALSE lets the copy replace the file the previous round left changed.
        if (!CopyFileA(drawing.c_str(), DrawingIn(folder, k).c_str(), FALSE)) {
            return false;
        }
    }
    return true;
}

void RemoveFolder(const std::string& folder) {
    for (int k = 0; k < kDrawings; ++k) {
        DeleteFileA(DrawingIn(folder, k).c_str());
    }
    RemoveReports(folder);
    // Windows removes only an empty folder, so the drawings and reports have to go first.
    RemoveDirectoryA(folder.c_str());
}

double OpenAndSave(const std::string& folder, bool& ok) {
    const Stopwatch watch;
    for (int k = 0; k < kDrawings; ++k) {
        const std::string path = DrawingIn(folder, k);
        ok = hostOpenDrawingDxf(path.c_str()) && hostSaveDrawingDxf(path.c_str()) && ok;
    }
    const double seconds = watch.seconds();
    // The last drawing is given back after the time was taken, so this is not part of the figure.
    hostNewDrawing();
    return seconds;
}

double CheckFolder(const std::string& folder, bool& ok, size_t& peak) {
    hostClearTranscript();
    // The answers are queued before the clock starts, in the order in which they are to be read.
    for (const char* answer : {folder.c_str(), "Nein", "Verschieben", "Alle"}) {
        hostPushInput(answer);
    }
    const ProcessMemory before = CurrentProcessMemory();
    const Stopwatch watch;
    ok = hostRunCommand("LAYERVORGABEORDNER") == kHostCommandEnded && ok;
    const double seconds = watch.seconds();
    peak = PeakGrowth(before, CurrentProcessMemory());
    // Every drawing was read, tidied and saved.
    const std::string said = hostTranscript();
    // 75000 is 750 moved objects for each of the 100 copies; another template drawing needs
    // another number here.
    ok = said.find("\nVerschoben: 100 Zeichnungen, 75000 Objekte verschoben.") !=
             std::string::npos &&
         ok;
    hostClearTranscript();
    return seconds;
}

} // namespace

bool FolderFigure(bool& ok) {
    // Written by ezdxf at the build (make_folder_drawing.py), so that SAVE writes it
    // back whole.
    const std::string drawing = BesideProgram("ordner_vorlage.dxf");
    const std::string opened = BesideProgram("ordner_offen");
    const std::string checked = BesideProgram("ordner_pruefen");
    std::vector<double> open, folder, ratios;
    size_t peak = 0;
    for (int round = 0; round < kRounds && ok; ++round) {
        ok = FreshFolder(opened, drawing) && FreshFolder(checked, drawing) && ok;
        double o = 0, f = 0;
        if (round % 2 == 0) {
            o = OpenAndSave(opened, ok);
            f = CheckFolder(checked, ok, peak);
        } else {
            f = CheckFolder(checked, ok, peak);
            o = OpenAndSave(opened, ok);
        }
        open.push_back(o);
        folder.push_back(f);
        ratios.push_back(f / o);
    }
    RemoveFolder(opened);
    RemoveFolder(checked);
    // The median of the ratios can differ from the quotient of the two printed medians. A round of
    // 3.0 s against 2.0 s gives 1.5, which still meets the target.
    const double ratio = Median(ratios);
    char detail[200];
    snprintf(detail, sizeof detail,
             "module %.0f ms, OPEN+SAVE %.0f ms, peak %.1f MB (target %.1f, %s)",
             Median(folder) * 1000, Median(open) * 1000, double(peak) / (1024.0 * 1024.0),
             kFolderTarget, Verdict(ratio <= kFolderTarget));
    PrintFigure("folder of 100 drawings of 1000 objects:", detail, ratio);
    return ratio <= kFolderTarget;
}
