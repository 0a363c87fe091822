#include "core/command_stack.h"
#include "core/counters.h"
#include "core/dynamic_linker.h"
#include "core/host_editor.h"
#include "core/names.h"
#include "core/text_format.h"
#include "core/transcript.h"
#include "inspect/host_view_core.h"
#include "hostapi/database.h"

#include <string>

namespace {
// Any nonzero value: the module answers the first call with its API version.
const Adesk::UInt32 kHandshakeSeed = 0x4D52u;
const Adesk::UInt32 kGenerationMask = 0xFFFF0000u;

std::string& lastError() {
    static std::string text;
    return text;
}

// Prints the refusal on the command line and keeps it for hostLastLoadError.
bool refuse(const std::string& why) {
    lastError() = why;
    hostPrint(("\n" + why).c_str());
    return false;
}

void* drawingPacket() {
    return s_pServices ? s_pServices->workingDatabase() : nullptr;
}

struct ImageRange {
    const void* begin = nullptr;
    const void* end = nullptr;
};

ImageRange imageOf(HMODULE module) {
    ImageRange range;
    auto base = reinterpret_cast<const BYTE*>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (!base || dos->e_magic != IMAGE_DOS_SIGNATURE) {
        return range;
    }
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE) {
        return range;
    }
    range.begin = base;
    range.end = base + nt->OptionalHeader.SizeOfImage;
    return range;
}

// Nothing the host holds may point into a freed module: commands and reactors
// the application left behind are dropped before its code goes.
void dropLeftovers(HMODULE module, const std::string& appName, bool report) {
    ImageRange image = imageOf(module);
    if (!image.begin) {
        return;
    }
    for (const std::string& command : hostCommandStack().dropCommandsOf(image.begin, image.end)) {
        if (report) {
            hostPrint(formatText("\nBefehl %s von %s war noch registriert und wurde entfernt.",
                                 command.c_str(), appName.c_str())
                          .c_str());
        }
    }
    int reactors = hostEditor().dropReactorsOf(image.begin, image.end);
    if (report && reactors > 0) {
        hostPrint(formatText("\n%d Reaktor(en) von %s waren noch angemeldet und wurden entfernt.",
                             reactors, appName.c_str())
                      .c_str());
    }
}

// A module taken in by a load that is then refused goes back exactly once, on
// whichever path refuses it, with nothing of it left in the host.
class RefusedModuleGuard {
public:
    RefusedModuleGuard(HMODULE module, bool dropLeftovers)
        : m_module(module), m_dropLeftovers(dropLeftovers) {}
    RefusedModuleGuard(const RefusedModuleGuard&) = delete;
    RefusedModuleGuard& operator=(const RefusedModuleGuard&) = delete;
    ~RefusedModuleGuard() {
        if (!m_module) {
            return;
        }
        if (m_dropLeftovers) {
            dropLeftovers(m_module, std::string(), false);
        }
        FreeLibrary(m_module);
    }
    // The load went through: the module stays until it is unloaded.
    void keep() { m_module = nullptr; }

private:
    HMODULE m_module;
    bool m_dropLeftovers;
};

void freeApp(HostApp* app, bool report) {
    dropLeftovers(app->module, app->name, report);
    HMODULE module = app->module;
    hostDynamicLinker().remove(app);
    FreeLibrary(module);
}

bool unloadApp(HostApp* app, bool evenLocked) {
    if (!evenLocked && !app->unlocked) {
        return refuse(
            formatText("%s ist gesperrt und kann nicht entladen werden.", app->name.c_str()));
    }
    app->entry(AcRx::kUnloadDwgMsg, drawingPacket());
    Adesk::Int32 answer = app->entry(AcRx::kUnloadAppMsg, app);
    if (!evenLocked && answer == AcRx::kRetError) {
        return refuse(formatText("%s lehnt das Entladen ab.", app->name.c_str()));
    }
    freeApp(app, true);
    return true;
}

// The full path of the file to load, so that the file named is the file loaded
// and no search path decides which module comes in; false after the refusal.
bool fullPathOf(const char* path, std::string& full) {
    if (!path || !*path) {
        return refuse("Kein Dateiname angegeben.");
    }
    char buffer[MAX_PATH] = {};
    DWORD length = GetFullPathNameA(path, MAX_PATH, buffer, nullptr);
    if (length == 0 || length >= MAX_PATH) {
        return refuse(formatText("Ung\xfcltiger Dateiname \"%s\".", path));
    }
    DWORD attributes = GetFileAttributesA(buffer);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return refuse(formatText("Datei \"%s\" nicht gefunden.", path));
    }
    full = buffer;
    return true;
}

// The module's entry point once the handshake says it is an application of this
// host's generation; null after the refusal.
AppEntryPoint handshake(HMODULE module, const char* name) {
    auto version = reinterpret_cast<AppApiVersion>(GetProcAddress(module, "acrxGetApiVersion"));
    auto entry = reinterpret_cast<AppEntryPoint>(GetProcAddress(module, "acrxEntryPoint"));
    const char* missing = !version ? "acrxGetApiVersion" : !entry ? "acrxEntryPoint" : nullptr;
    if (missing) {
        refuse(formatText("%s ist keine Anwendung dieses Programms (%s fehlt).", name, missing));
        return nullptr;
    }
    Adesk::UInt32 answer = version(kHandshakeSeed);
    if ((answer & kGenerationMask) != ACRX_API_VERSION_R16) {
        refuse(formatText("%s ist f\xfcr eine andere Programmversion erstellt "
                          "(API-Version %08lX) und wird nicht geladen.",
                          name, static_cast<unsigned long>(answer)));
        return nullptr;
    }
    version(0);
    return entry;
}

// Sends the application its init message; an application that refuses gets its
// unload message and leaves the linker again.
bool initialised(HostDynamicLinker& linker, HostApp* app) {
    if (app->entry(AcRx::kInitAppMsg, app) == AcRx::kRetOK) {
        return true;
    }
    app->entry(AcRx::kUnloadAppMsg, app);
    std::string refused = formatText("%s hat die Initialisierung abgelehnt.", app->name.c_str());
    linker.remove(app);
    return refuse(refused);
}
} // namespace

bool hostLoadApp(const char* path) {
    lastError().clear();
    std::string full;
    if (!fullPathOf(path, full)) {
        return false;
    }
    HostDynamicLinker& linker = hostDynamicLinker();
    const char* name = fileNamePart(full.c_str());
    if (linker.find(full.c_str()) || linker.find(name)) {
        return refuse(formatText("%s ist bereits geladen.", name));
    }
    bool mappedBefore = GetModuleHandleA(full.c_str()) != nullptr;
    HMODULE module = LoadLibraryA(full.c_str());
    if (!module) {
        return refuse(formatText("%s kann nicht geladen werden (Fehler %lu).", name,
                                 static_cast<unsigned long>(GetLastError())));
    }
    // A file the process held before (one of the host's own DLLs) has nothing of
    // the loader's to clean up after.
    RefusedModuleGuard guard(module, !mappedBefore);
    AppEntryPoint entry = handshake(module, name);
    if (!entry) {
        return false;
    }
    auto app = std::make_unique<HostApp>();
    app->path = full;
    app->name = name;
    app->module = module;
    app->entry = entry;
    HostApp* loaded = linker.add(std::move(app));
    if (!initialised(linker, loaded)) {
        return false;
    }
    guard.keep();
    loaded->entry(AcRx::kLoadDwgMsg, drawingPacket());
    return true;
}

bool hostUnloadApp(const char* pathOrName) {
    lastError().clear();
    HostApp* app = hostDynamicLinker().find(pathOrName);
    if (!app) {
        return refuse(formatText("%s ist nicht geladen.", pathOrName ? pathOrName : ""));
    }
    return unloadApp(app, false);
}

void hostUnloadAllApps() {
    HostDynamicLinker& linker = hostDynamicLinker();
    while (linker.count() > 0) {
        unloadApp(linker.appAt(linker.count() - 1), true);
    }
}

const char* hostLastLoadError() {
    return lastError().c_str();
}

int hostLoadedAppCount() {
    return hostDynamicLinker().count();
}

HMODULE hostAppModule(const char* pathOrName) {
    HostApp* app = hostDynamicLinker().find(pathOrName);
    return app ? app->module : nullptr;
}

int hostSendAppMessage(const char* pathOrName, int code) {
    HostApp* app = hostDynamicLinker().find(pathOrName);
    if (!app) {
        return -1;
    }
    void* packet = nullptr;
    if (code == AcRx::kInitAppMsg || code == AcRx::kUnloadAppMsg) {
        packet = app;
    } else if (code == AcRx::kLoadDwgMsg || code == AcRx::kUnloadDwgMsg) {
        packet = drawingPacket();
    }
    return app->entry(code, packet);
}

bool hostAppUnlocked(const char* pathOrName) {
    HostApp* app = hostDynamicLinker().find(pathOrName);
    return app && app->unlocked;
}

bool hostAppMdiAware(const char* pathOrName) {
    HostApp* app = hostDynamicLinker().find(pathOrName);
    return app && app->mdiAware;
}

const char* hostAppNameAt(int index) {
    HostDynamicLinker& linker = hostDynamicLinker();
    return index >= 0 && index < linker.count() ? linker.appAt(index)->name.c_str() : nullptr;
}

int hostRefusedPacketCount() {
    return hostDynamicLinker().refusedPackets();
}

void resetLoaderRecords() {
    lastError().clear();
    hostDynamicLinker().resetRecords();
}
