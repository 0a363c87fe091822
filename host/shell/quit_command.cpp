#include "shell/quit_command.h"

#include "inspect/dxf_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/cmdline.h"
#include "hostapi/sysvars.h"

#include <string>

namespace {
// DWGNAME: the file's name without its folder, of a new drawing the name it is
// offered to be saved under.
std::string drawingName() {
    AcResultBuffer value(RTSHORT);
    if (!value.get() || acedGetVar("DWGNAME", value.get()) != RTNORM ||
        value.get()->restype != RTSTR || !value.get()->resval.rstring) {
        return std::string();
    }
    return value.get()->resval.rstring;
}

bool drawingHasItsOwnFile() {
    AcResultBuffer value(RTSHORT);
    return value.get() && acedGetVar("DWGTITLED", value.get()) == RTNORM &&
           value.get()->restype == RTSHORT && value.get()->resval.rint == 1;
}

std::string notSavedLine() {
    return "Ende der Eingabe: \xc4nderungen an \"" + drawingName() + "\" nicht gespeichert.";
}

// A drawing with a file of its own goes back into it, as the save of a CAD
// program does, through SAVE's own save. Where that refuses the file (a read-only
// one, one that would lose what the save cannot write back, a name that is no
// .dxf), the line says why and, as for a new drawing, SAVE asks for the name,
// under its own rules.
HostCommandOutcome saveAndQuit(QuitState& state) {
    if (!drawingHasItsOwnFile()) {
        state.saveFirst = true;
        return kHostCommandEnded;
    }
    const std::string path = hostDrawingPath();
    if (!hostSaveDrawingDxf(path.c_str())) {
        if (hostLastSaveRefused()) {
            acutPrintf("\n%s", hostLastSaveError());
            // No name would get the drawing whole: it stays open, with its changes.
            if (*hostDrawingSaveLacks()) {
                return kHostCommandFailed;
            }
            state.saveFirst = true;
            return kHostCommandEnded;
        }
        acutPrintf("\nDatei \"%s\" kann nicht geschrieben werden: %s.", path.c_str(),
                   hostLastSaveError());
        return kHostCommandFailed;
    }
    acutPrintf("\nZeichnung gespeichert in \"%s\" (%d Layer, %d Objekte).", path.c_str(),
               hostLastSavedLayerCount(), hostLastSavedEntityCount());
    state.quit = true;
    return kHostCommandEnded;
}

HostCommandOutcome runQuit(void* context) {
    QuitState& state = *static_cast<QuitState*>(context);
    if (!hostDrawingModified()) {
        state.quit = true;
        return kHostCommandEnded;
    }
    const std::string prompt =
        "\n\xc4nderungen an \"" + drawingName() + "\" speichern? [Ja/Nein/Abbrechen] <Ja>: ";
    const char* const words[] = {"Ja", "Nein", "Abbrechen"};
    switch (hostAskKeyword(prompt.c_str(), words, 3, 0)) {
    case 0:
        return saveAndQuit(state);
    case 1:
        state.quit = true;
        return kHostCommandEnded;
    case HOST_KEYWORD_INPUT_ENDED:
        acutPrintf("\n");
        inputEnded(state);
        return kHostCommandCancelled;
    default:
        acutPrintf("\n*Abbruch*");
        return kHostCommandCancelled;
    }
}
} // namespace

void registerQuitCommand(QuitState& state) {
    hostAddBuiltinCommand("QUIT", runQuit, &state, 0);
}

void finishQuit(QuitState& state) {
    if (!state.saveFirst) {
        return;
    }
    state.saveFirst = false;
    hostRunCommand("SAVE");
    state.quit = !hostDrawingModified();
}

void inputEnded(QuitState& state) {
    state.quit = true;
    if (hostDrawingModified()) {
        state.lastLine = notSavedLine();
    }
}
