// OPEN and DXFIN: a DXF file becomes the working drawing.
#include "core/drawing_messages.h"
#include "core/text_format.h"
#include "drawing/drawing_name.h"
#include "drawing/working_drawing.h"
#include "dxf/device_names.h"
#include "dxfopen/open_while_reading.h"
#include "dxfopen/dxf_read_repairs.h"
#include "inspect/dxf_open_api.h"

#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/cmdline.h"

#include <string>
#include <windows.h>

namespace {
// A static inside a function is built on first use, so it is ready whatever the order in which
// other statics are initialised.
std::string& lastError() {
    static std::string text;
    return text;
}

// What the reader mended in the file opened last, for OPEN's line.
std::string& lastRepairs() {
    static std::string text;
    return text;
}

// A dot counts only after the last slash or backslash: "C:\a.b\plan" has no extension, while
// "plan." has one.
bool hasExtension(const std::string& name) {
    size_t slash = name.find_last_of("\\/");
    size_t dot = name.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

enum DiscardAnswer { kDiscard, kKeep, kDiscardCancelled };

DiscardAnswer askDiscard() {
    const char* const words[] = {"Ja", "Nein"};
    // The last argument is the index of the default word, 1 for "Nein", matching the prompt. A
    // result other than 0 or 1 counts as cancelled, so unsaved changes are given up only on a
    // plain "Ja".
    switch (hostAskKeyword(
        "\nDie Zeichnung hat ungespeicherte \xc4nderungen. Verwerfen? [Ja/Nein] <Nein>: ", words, 2,
        1)) {
    case 0:
        return kDiscard;
    case 1:
        return kKeep;
    default:
        return kDiscardCancelled;
    }
}

// The name typed, without quotation marks, with ".dxf" when it has no extension;
// empty when the user cancelled.
std::string askFileName() {
    for (;;) {
        // The literal is split after \xf6 because a hex escape takes in every hex digit that
        // follows, and the two letters f would become part of it.
        const char* answer = hostReadWholeLine("Zu \xf6"
                                               "ffnende DXF-Datei eingeben: ");
        if (!answer || isCancelAnswer(answer)) {
            return std::string();
        }
        std::string name = withoutBlanksAround(answer);
        // The size check keeps a single quotation mark from being taken for a pair. A bare pair
        // leaves an empty name.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
            name = name.substr(1, name.size() - 2);
        }
        // Asks again, since an empty result would tell the caller that the user cancelled.
        if (name.empty()) {
            continue;
        }
        return hasExtension(name) ? name : name + ".dxf";
    }
}

// Asks about unsaved changes before the file name. Declining to discard ends the command normally,
// while Escape at either question reports it as cancelled.
HostCommandOutcome runOpen(void*) {
    if (hostDrawingModified()) {
        DiscardAnswer discard = askDiscard();
        if (discard == kDiscardCancelled) {
            acutPrintf("\n*Abbruch*");
            return kHostCommandCancelled;
        }
        if (discard == kKeep) {
            acutPrintf("\nZeichnung nicht ge\xf6"
                       "ffnet.");
            return kHostCommandEnded;
        }
    }
    std::string name = askFileName();
    if (name.empty()) {
        acutPrintf("\n*Abbruch*");
        return kHostCommandCancelled;
    }
    if (!hostOpenDrawingDxf(name.c_str())) {
        acutPrintf("\n%s", hostLastOpenError());
        return kHostCommandFailed;
    }
    // Both counts are taken after the open succeeded, so they describe the new drawing.
    acutPrintf("\nZeichnung \"%s\" ge\xf6"
               "ffnet (%d Layer, %d Objekte)%s.",
               name.c_str(), hostLayerCount(), hostEntityCount(), lastRepairs().c_str());
    return kHostCommandEnded;
}

// The new drawing is built completely before the working one is touched, so a failed open leaves
// the user's drawing in place and only sets the error text. Both texts are cleared first, so
// neither can stem from an earlier open.
bool openDrawing(const char* path, DxfOpening opening) {
    lastError().clear();
    lastRepairs().clear();
    std::string name = path ? path : "";
    // A device is no file: reading it would wait for the device.
    if (name.empty() || namesDevice(name)) {
        lastError() = formatText("Datei \"%s\" ist keine DXF-Datei.", name.c_str());
        return false;
    }
    std::string full = fullPathOf(name);
    std::string failure;
    // Read by the name given, so that a failure names the file as the user did.
    DxfReadRepairs repairs;
    std::unique_ptr<AcDbDatabase> drawing = openDxfDrawing(name, full, failure, repairs, opening);
    if (!drawing) {
        lastError() = failure;
        return false;
    }
    lastRepairs() = dxfRepairsText(repairs);
    // Sent while the old drawing is still installed; the load message follows once the new one has
    // taken its place. Swapping these steps would announce the wrong drawing.
    hostSendDrawingMessage(AcRx::kUnloadDwgMsg);
    installWorkingDrawing(std::move(drawing));
    hostSendDrawingMessage(AcRx::kLoadDwgMsg);
    return true;
}
} // namespace

bool hostOpenDrawingDxf(const char* path) {
    return openDrawing(path, DxfOpening::WhileReading);
}

bool hostOpenDrawingDxfReadWhole(const char* path) {
    return openDrawing(path, DxfOpening::AfterReading);
}

// The pointer leads into the static text, which the next open clears or overwrites; a caller that
// needs it longer must copy it.
const char* hostLastOpenError() {
    return lastError().c_str();
}

// Repeated calls do nothing, so each command is added once. Both names run the same function.
void hostRegisterOpenCommands() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    hostAddBuiltinCommand("OPEN", runOpen, nullptr, 0);
    hostAddBuiltinCommand("DXFIN", runOpen, nullptr, 0);
}
