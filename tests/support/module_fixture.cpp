/*
 * Runs commands of a loaded module in the host and checks that nothing stays behind. SetUp resets
 * the host, notes the live heap blocks and result buffers, then loads the module; TearDown unloads
 * it and compares the counts with those notes. LeftOver joins several of the state checks into one
 * text that names what it finds.
 */
#include "tests/support/module_fixture.h"

#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/host_reset.h"
#include "tests/support/module_in_host.h"

#include <windows.h>

namespace scene {

HostCommandOutcome RunCommand(const char* command, const std::vector<std::string>& answers) {
    for (const std::string& line : answers) {
        hostPushInput(line.c_str());
    }
    const HostCommandOutcome outcome = hostRunCommand(command);
    // Answers the command did not read are dropped, or the next command would read them.
    hostClearInput();
    return outcome;
}

std::string CurrentLayer() {
    const char* name = hostCurrentLayerName();
    return name ? name : "";
}

std::string LastEntityLayer() {
    HostEntityInfo info = {};
    const int count = hostEntityCount();
    if (count == 0 || !hostGetEntityInfo(count - 1, &info)) {
        return std::string();
    }
    return info.layer;
}

bool HasLayer(const char* name) {
    HostLayerInfo info = {};
    return hostGetLayerInfo(name, &info);
}

std::vector<std::string> WindowsShown() {
    std::vector<std::string> shown;
    for (int i = 0; i < hostUiWindowCount(); ++i) {
        HostUiRecord record = {};
        hostUiWindowRecord(i, &record);
        shown.push_back(record.kind == kHostUiMessageBox ? std::string("box:") + record.text
                                                         : std::string("dialog:") + record.caption);
    }
    return shown;
}

size_t PrivateBytes() {
    // Walked rather than asked for: Wine reports no private usage in the process
    // memory counters.
    size_t committed = 0;
    MEMORY_BASIC_INFORMATION region = {};
    // Each step goes from a region's base plus its size to the next region. Past the last address
    // VirtualQuery returns less than the structure's size, which ends the walk.
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            committed += region.RegionSize;
        }
        // At the top of the address space the sum can wrap round to a low address, and the walk
        // would start again.
        if (static_cast<const char*>(region.BaseAddress) + region.RegionSize < at) {
            break;
        }
    }
    return committed;
}

bool ModuleCommandRegistered() {
    HostCommandInfo info = {};
    // Either trace is enough, so a removal that took away only the name or only the group still
    // shows.
    return hostFindCommand("Layervorgabe", &info) || hostCommandCountInGroup("Dorqmorvane") != 0;
}

bool ModuleClassRegistered() {
    return hostClassRegistered("DorqCommandReactor");
}

std::string LeftOver() {
    std::string faults;
    if (hostOpenObjectCount() != 0) {
        faults += " objects open: " + std::to_string(hostOpenObjectCount()) + ";";
    }
    if (hostResultBufferLiveCount() != 0) {
        faults += " result buffers: " + std::to_string(hostResultBufferLiveCount()) + ";";
    }
    if (hostCommandDepth() != 0) {
        faults += " a command still runs;";
    }
    if (!HasLayer(CurrentLayer().c_str())) {
        faults += " the current layer \"" + CurrentLayer() + "\" is not in the drawing;";
    }
    return faults;
}

} // namespace scene

void ModuleFixture::SetUp() {
    scene::RemovePresets();
    hostUiInstall();
    ResetHost();
    // Taken after the reset and before the load, so that blocks the module allocates while loading
    // count as leaked unless unloading frees them.
    m_heapLive = hostHeapLiveCount();
    m_resultBuffers = hostResultBufferLiveCount();
    ASSERT_TRUE(hostLoadApp(ModulePath().c_str())) << hostLastLoadError();
    m_loaded = true;
    hostClearTranscript();
}

void ModuleFixture::TearDown() {
    // TearDown runs even when the load in SetUp failed; m_loaded is then false and there is
    // nothing to unload.
    if (m_loaded) {
        EXPECT_TRUE(hostUnloadApp(ModulePath().c_str()));
    }
    EXPECT_EQ("", scene::LeftOver());
    EXPECT_EQ(m_resultBuffers, hostResultBufferLiveCount());
    EXPECT_EQ(0, hostEditorReactorCount()) << "the editor still holds a reactor";
    EXPECT_FALSE(scene::ModuleCommandRegistered());
    EXPECT_FALSE(scene::ModuleClassRegistered());
    // The heap count was noted with a fresh drawing, so it is compared with one; the entities a
    // test drew would otherwise count as leaks.
    hostNewDrawing();
    EXPECT_EQ(m_heapLive, hostHeapLiveCount()) << "host heap blocks leaked";
    hostClearInput();
    hostClearTranscript();
    scene::RemovePresets();
}
