// SAVE, SAVEAS and DXFOUT: the drawing goes to a DXF file named at the prompt.
// After SAVE and SAVEAS the drawing is that file (DWGNAME, DWGPREFIX); DXFOUT
// only writes a copy.
#include "core/text_format.h"
#include "drawing/database_impl.h"
#include "drawing/host_side.h"
#include "drawing/drawing_name.h"
#include "drawing/working_drawing.h"
#include "dxf/device_names.h"
#include "dxf/file_identity.h"
#include "dxf/save_failure.h"
#include "inspect/dxf_api.h"

#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/cmdline.h"

#include <string>
#include <windows.h>

namespace {
// The extension of the last path element, with its dot; empty when it has none.
std::string extensionOf(const std::string& name) {
    size_t slash = name.find_last_of("\\/");
    size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return std::string();
    }
    return name.substr(dot);
}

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

// Why the name cannot be saved to before anything is written; empty when it can.
std::string refusedName(const std::string& name) {
    std::string extension = extensionOf(name);
    if (!extension.empty() && lstrcmpiA(extension.c_str(), ".dxf") != 0) {
        return formatText("\nNur DXF-Dateien (.dxf) k\xf6nnen gespeichert werden: \"%s\"",
                          name.c_str());
    }
    // Before the question whether to replace it: the system shows a device as a
    // file that is there.
    if (namesDevice(name)) {
        return formatText("\nDatei \"%s\" kann nicht geschrieben werden: %s.", name.c_str(),
                          saveFailureReason(kSaveErrorDeviceName).c_str());
    }
    DWORD attributes = GetFileAttributesA(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return formatText("\n\"%s\" ist ein Ordner.", name.c_str());
    }
    // The move into place would replace it all the same (the folder allows it) and
    // leave a file that can be written. The drawing is named as DWGNAME names it.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        return formatText("\nZeichnung \"%s\" ist schreibgesch\xfctzt: unter einem anderen "
                          "Namen speichern.",
                          name.substr(name.find_last_of("\\/:") + 1).c_str());
    }
    // Over the file the drawing came from, a save that cannot write it back whole
    // would take away what it leaves out.
    const std::string& openedFrom = HostSide::impl(*workingDrawing()).openedFrom;
    if (*hostDrawingSaveLacks() && !openedFrom.empty() && namesSameFile(name, openedFrom)) {
        return formatText("\nDie Zeichnung wurde aus \"%s\" ge\xf6"
                          "ffnet; Speichern schreibt noch "
                          "nicht alles zur\xfc"
                          "ck, was diese Datei enth\xe4"
                          "lt. Damit sie nichts "
                          "verliert, bitte unter einem anderen Namen speichern.",
                          name.c_str());
    }
    return std::string();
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
        std::string refused = refusedName(name);
        if (refused.empty()) {
            break;
        }
        acutPrintf("%s", refused.c_str());
    }
    if (GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES && !askReplace(name)) {
        acutPrintf("\nNicht gespeichert.");
        return kHostCommandEnded;
    }
    if (!hostSaveDrawingDxf(name.c_str())) {
        reportNotWritten(name, hostLastSaveError());
        return kHostCommandFailed;
    }
    if (namesDrawing) {
        nameDrawing(*workingDrawing(), name);
    }
    acutPrintf("\nZeichnung gespeichert in \"%s\" (%d Layer, %d Objekte).", name.c_str(),
               hostLayerCount(), hostEntityCount());
    const KeptDrawingFile* kept = HostSide::impl(*workingDrawing()).kept.get();
    const std::string leftOut = kept ? kept->leftOutOnSave() : std::string();
    if (!leftOut.empty()) {
        acutPrintf("\nIm Format R12 nicht gespeichert: %s.", leftOut.c_str());
    }
    const char* lacked = hostDrawingSaveLacks();
    if (*lacked) {
        acutPrintf("\nGespeichert sind die Layer, die Linientypen und die Objekte des "
                   "Modellbereichs, wie der Zeichnungseditor sie kennt; %s fehlen darin.",
                   lacked);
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
