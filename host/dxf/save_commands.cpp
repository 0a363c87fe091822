// SAVE, SAVEAS and DXFOUT: the drawing goes to a DXF file named at the prompt.
// After SAVE and SAVEAS the drawing is that file (DWGNAME, DWGPREFIX); DXFOUT
// only writes a copy.
#include "core/text_format.h"
#include "drawing/working_drawing.h"
#include "dxf/drawing_save.h"
#include "inspect/dxf_api.h"

#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/cmdline.h"

#include <string>
#include <windows.h>

namespace {
// Whether the last path element has an extension.
bool hasExtension(const std::string& name) {
    size_t slash = name.find_last_of("\\/");
    size_t dot = name.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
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

// A name the drawing cannot be saved to is said and asked again, so that in a
// script the next line is the next name, not a command.
HostCommandOutcome runSave(void* namesDrawing) {
    // The drawing's own file, or a new drawing's name.
    std::string defaultName = hostDrawingPath();
    std::string prompt = "Dateiname eingeben <" + defaultName + ">: ";
    std::string name;
    for (;;) {
        const char* answer = hostReadWholeLine(prompt.c_str());
        if (!answer || isCancelAnswer(answer)) {
            acutPrintf("\n*Abbruch*");
            return kHostCommandCancelled;
        }
        name = withoutBlanksAround(answer);
        // A name in quotation marks may hold blanks; the marks are not part of it.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
            name = name.substr(1, name.size() - 2);
        }
        if (name.empty()) {
            name = defaultName;
        }
        if (!hasExtension(name)) {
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
    switch (saveDrawingFile(*workingDrawing(), name,
                            namesDrawing ? SavedFile::kNowItsFile : SavedFile::kCopy, why)) {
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
               hostLayerCount(), hostEntityCount());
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
    static int namesDrawing = 1;
    hostAddBuiltinCommand("SAVE", runSave, &namesDrawing, 0);
    hostAddBuiltinCommand("SAVEAS", runSave, &namesDrawing, 0);
    hostAddBuiltinCommand("DXFOUT", runSave, nullptr, 0);
}
