// SAVE, SAVEAS and DXFOUT: the drawing goes to a DXF file named at the prompt.
// After SAVE and SAVEAS the drawing is that file (DWGNAME, DWGPREFIX); DXFOUT
// only writes a copy.
#include "core/text_format.h"
#include "drawing/database_impl.h"
#include "drawing/host_side.h"
#include "drawing/kept_drawing_file.h"
#include "drawing/working_drawing.h"
#include "dxf/drawing_save.h"
#include "inspect/dxf_api.h"

#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/cmdline.h"

#include <string>
#include <windows.h>

namespace {
void reportNotWritten(const std::string& name, const std::string& reason) {
    acutPrintf("\nDatei \"%s\" kann nicht geschrieben werden: %s.", name.c_str(), reason.c_str());
}

bool askReplace(const std::string& name) {
    std::string prompt =
        "\nDatei \"" + name + "\" ist bereits vorhanden. Ersetzen? [Ja/Nein] <Nein>: ";
    const char* answer = hostReadWholeLine(prompt.c_str());
    if (!answer) {
        return false;
    }
    return lstrcmpiA(answer, "J") == 0 || lstrcmpiA(answer, "Ja") == 0;
}

// What a save command does beyond writing the file: SAVE and SAVEAS name the
// drawing after it, SAVEAS offers the release to write.
struct SaveKind {
    bool namesDrawing;
    bool offersFormat;
};

bool isAnswer(const std::string& answer, const char* word) {
    return lstrcmpiA(answer.c_str(), word) == 0;
}

// The release asked for, until one the drawing can be written in; false when
// the question is cancelled. Empty keeps the release as opened.
bool askFormat() {
    for (;;) {
        const char* answer = hostReadWholeLine("Format [R12/R2000/R2018] <wie ge\xf6"
                                               "ffnet>: ");
        if (!answer || isCancelAnswer(answer)) {
            return false;
        }
        const std::string release = withoutBlanksAround(answer);
        if (release.empty()) {
            return true;
        }
        KeptDrawingFile* kept = HostSide::impl(*workingDrawing()).kept.get();
        const bool known =
            isAnswer(release, "R12") || isAnswer(release, "R2000") || isAnswer(release, "R2018");
        // The host's own writer writes release 2000.
        if (known && (kept ? kept->writeAs(release) : isAnswer(release, "R2000"))) {
            return true;
        }
        acutPrintf(known ? "\nIn Format %s kann diese Zeichnung nicht ganz gespeichert werden."
                         : "\nFormat %s ist unbekannt.",
                   release.c_str());
    }
}

// A name the drawing cannot be saved to is said and asked again, so that in a
// script the next line is the next name, not a command.
HostCommandOutcome runSave(void* context) {
    const SaveKind& kind = *static_cast<const SaveKind*>(context);
    const bool namesDrawing = kind.namesDrawing;
    // The drawing's own file, or a new drawing's name.
    std::string defaultName = hostDrawingPath();
    // No name would get the drawing whole, so none is asked for.
    const std::string loss = drawingSaveLoss(*workingDrawing());
    if (!loss.empty()) {
        acutPrintf("\n%s", loss.c_str());
        return kHostCommandFailed;
    }
    std::string prompt = std::string("Dateiname eingeben") +
                         (kind.offersFormat ? " oder [Format]" : "") + " <" + defaultName + ">: ";
    std::string name;
    for (;;) {
        const char* answer = hostReadWholeLine(prompt.c_str());
        if (!answer || isCancelAnswer(answer)) {
            acutPrintf("\n*Abbruch*");
            return kHostCommandCancelled;
        }
        name = withoutBlanksAround(answer);
        if (kind.offersFormat && (isAnswer(name, "Format") || isAnswer(name, "F"))) {
            if (!askFormat()) {
                acutPrintf("\n*Abbruch*");
                return kHostCommandCancelled;
            }
            continue;
        }
        // A name in quotation marks may hold blanks; the marks are not part of it.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
            name = name.substr(1, name.size() - 2);
        }
        if (name.empty()) {
            name = defaultName;
        }
        if (extensionOf(name).empty()) {
            name += ".dxf";
        }
        std::string refused = drawingSaveRefusal(*workingDrawing(), name);
        if (refused.empty()) {
            break;
        }
        acutPrintf("\n%s", refused.c_str());
    }
    if (GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES && !askReplace(name)) {
        acutPrintf("\nNicht gespeichert.");
        return kHostCommandEnded;
    }
    std::string why;
    DrawingWritten written;
    switch (saveDrawingFile(*workingDrawing(), name,
                            namesDrawing ? SavedFile::kNowItsFile : SavedFile::kCopy, why,
                            &written)) {
    case DrawingSaveResult::kSaved:
        break;
    case DrawingSaveResult::kRefused:
        // Taken meanwhile by another program (made read-only, say).
        acutPrintf("\n%s", why.c_str());
        return kHostCommandFailed;
    case DrawingSaveResult::kFailed:
        reportNotWritten(name, why);
        return kHostCommandFailed;
    }
    acutPrintf("\nZeichnung gespeichert in \"%s\" (%d Layer, %d Objekte).", name.c_str(),
               written.layers, written.entities);
    const KeptDrawingFile* kept = HostSide::impl(*workingDrawing()).kept.get();
    const std::string leftOut = kept ? kept->leftOutOnSave() : std::string();
    if (!leftOut.empty()) {
        acutPrintf("\nIm Format R12 nicht gespeichert: %s.", leftOut.c_str());
    }
    return kHostCommandEnded;
}
} // namespace

void hostRegisterFileCommands() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    static SaveKind save = {true, false}, saveAs = {true, true}, copy = {false, false};
    hostAddBuiltinCommand("SAVE", runSave, &save, 0);
    hostAddBuiltinCommand("SAVEAS", runSave, &saveAs, 0);
    hostAddBuiltinCommand("DXFOUT", runSave, &copy, 0);
}
