/*
 * Holds the records of the loaded applications and answers what they ask about themselves. An
 * application identifies itself by the address of its record; a request with an unknown address
 * changes no record, is counted and returns false. Loading and unloading are handed on to
 * hostLoadApp() and hostUnloadApp(), while add() and remove() just keep the list.
 */
#include "core/dynamic_linker.h"
#include "core/classes.h"
#include "core/names.h"
#include "inspect/host_view_core.h"

#include <algorithm>

AcRxClass* AcRxDynamicLinker::desc() {
    static AcRxClass* const cls = hostRegisterBuiltinClass("AcRxDynamicLinker", AcRxObject::desc());
    return cls;
}

AcRxClass* AcRxDynamicLinker::isA() const {
    return desc();
}

HostDynamicLinker& hostDynamicLinker() {
    // Lives as long as the process (see the registry).
    static HostDynamicLinker* const linker = new HostDynamicLinker;
    return *linker;
}

// Compares addresses and never dereferences packet, so a stray pointer does no harm here. A
// refusal is counted in acceptPacket(), not here.
HostApp* HostDynamicLinker::appOfPacket(const void* packet) const {
    for (const auto& app : m_apps) {
        if (app.get() == packet) {
            return app.get();
        }
    }
    return nullptr;
}

// Only a packet this linker handed out is taken: anything else is not an app.
HostApp* HostDynamicLinker::acceptPacket(const void* packet) const {
    HostApp* app = appOfPacket(packet);
    if (!app) {
        ++m_refusedPackets;
    }
    return app;
}

bool HostDynamicLinker::unlockApplication(void* appId) const {
    HostApp* app = acceptPacket(appId);
    if (app) {
        app->unlocked = true;
    }
    return app != nullptr;
}

bool HostDynamicLinker::lockApplication(void* appId) const {
    HostApp* app = acceptPacket(appId);
    if (app) {
        app->unlocked = false;
    }
    return app != nullptr;
}

// A new record starts locked, since unlocked is false by default. An application that is not
// loaded counts as not locked.
bool HostDynamicLinker::isApplicationLocked(const char* appName) const {
    HostApp* app = find(appName);
    return app && !app->unlocked;
}

bool HostDynamicLinker::registerAppMDIAware(void* appId) const {
    HostApp* app = acceptPacket(appId);
    if (app) {
        app->mdiAware = true;
    }
    return app != nullptr;
}

bool HostDynamicLinker::loadModule(const char* fileName, bool, bool) {
    return hostLoadApp(fileName);
}

bool HostDynamicLinker::unloadModule(const char* fileName, bool, bool) {
    return hostUnloadApp(fileName);
}

HostApp* HostDynamicLinker::find(const char* pathOrName) const {
    if (!pathOrName || !*pathOrName) {
        return nullptr;
    }
    char full[MAX_PATH] = {};
    DWORD length = GetFullPathNameA(pathOrName, MAX_PATH, full, nullptr);
    // GetFullPathNameA returns 0 on failure and the needed size when the buffer is too small; in
    // both cases the full path is left out of the comparison.
    bool hasFull = length > 0 && length < MAX_PATH;
    for (const auto& app : m_apps) {
        // A name without a dot makes rfind return npos, and substr then keeps the whole name. For
        // "Tool.arx" the stem is "Tool", so "tool" finds it.
        std::string stem = app->name.substr(0, app->name.rfind('.'));
        if (sameNameNoCase(app->path.c_str(), pathOrName) ||
            (hasFull && sameNameNoCase(app->path.c_str(), full)) ||
            sameNameNoCase(app->name.c_str(), pathOrName) ||
            sameNameNoCase(stem.c_str(), pathOrName)) {
            return app.get();
        }
    }
    return nullptr;
}

// Takes ownership. The record stays at its heap address while the vector grows, which its use as a
// packet depends on.
HostApp* HostDynamicLinker::add(std::unique_ptr<HostApp> app) {
    m_apps.push_back(std::move(app));
    return m_apps.back().get();
}

// Destroys the record, so pointers to it are dead afterwards; an app that is not in the list
// changes nothing.
void HostDynamicLinker::remove(HostApp* app) {
    m_apps.erase(
        std::remove_if(m_apps.begin(), m_apps.end(),
                       [app](const std::unique_ptr<HostApp>& held) { return held.get() == app; }),
        m_apps.end());
}
