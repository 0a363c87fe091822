// The host's dynamic linker: the applications it has loaded, and what they asked.
#pragma once
#include "hostapi/rxclass.h"

#include <memory>
#include <string>
#include <vector>

typedef Adesk::Int32 (*AppEntryPoint)(Adesk::Int32 message, void* packet);
typedef Adesk::UInt32 (*AppApiVersion)(Adesk::UInt32 value);

// The host's record of one application. Its address is the packet that comes with
// kInitAppMsg and kUnloadAppMsg, so the linker knows its peer when the
// application hands it back.
struct HostApp {
    std::string path; // full path
    std::string name; // file name
    HMODULE module = nullptr;
    AppEntryPoint entry = nullptr;
    bool unlocked = false;
    bool mdiAware = false;
};

class HostDynamicLinker : public AcRxDynamicLinker {
public:
    bool unlockApplication(void* appId) const override;
    bool lockApplication(void* appId) const override;
    bool isApplicationLocked(const char* appName) const override;
    bool registerAppMDIAware(void* appId) const override;
    bool loadModule(const char* fileName, bool printIt, bool asCmd = false) override;
    bool unloadModule(const char* fileName, bool printIt, bool asCmd = false) override;

    // By full path, file name, or file name without its extension; any case.
    HostApp* find(const char* pathOrName) const;
    HostApp* appOfPacket(const void* packet) const;
    HostApp* add(std::unique_ptr<HostApp> app);
    void remove(HostApp* app);
    int count() const { return static_cast<int>(m_apps.size()); }
    HostApp* appAt(int index) const { return m_apps[index].get(); }
    int refusedPackets() const { return m_refusedPackets; }
    void resetRecords() { m_refusedPackets = 0; }

private:
    HostApp* acceptPacket(const void* packet) const;

    std::vector<std::unique_ptr<HostApp>> m_apps;
    mutable int m_refusedPackets = 0;
};

HostDynamicLinker& hostDynamicLinker();
