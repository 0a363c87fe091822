/*
 * Loads the module into a cleaned host before each test and checks after unloading that it gave
 * everything back. In between, a test writes the preset file, queues input lines, runs a command
 * and reads back layers, entities and windows. The heap count taken before the load is the mark
 * that the count after the unload must meet. The host state and the single preset file are shared
 * by all tests, so two tests must not run at once from the same folder.
 */
#include "tests/reactor/reactor_fixture.h"

#include "emulator/inspect_drawing.h"
#include "emulator/ui_driver.h"
#include "tests/module/module_in_host.h"

#include <fstream>
#include <sstream>

#include <windows.h>

void ReactorInHost::SetUp() {
    DeleteFileA(PresetPath().c_str());
    hostSetAbortEndsProcess(false);
    hostNewDrawing();
    hostClearInput();
    hostClearTranscript();
    hostUiInstall();
    hostUiSetMode(kHostUiScript);
    hostUiClearRecords();
    // Taken after the reset and before the load, so every block the module allocates is measured.
    m_heapLive = hostHeapLiveCount();
    ASSERT_TRUE(hostLoadApp(ModulePath().c_str())) << hostLastLoadError();
    hostClearTranscript();
}

void ReactorInHost::TearDown() {
    EXPECT_TRUE(hostUnloadApp(ModulePath().c_str()));
    EXPECT_EQ(0, hostOpenObjectCount()) << "an object of the drawing was left open";
    EXPECT_EQ(0, hostResultBufferLiveCount()) << "a result buffer was not released";
    EXPECT_EQ(0, hostEditorReactorCount()) << "the editor still holds a reactor";
    // Drops what the test drew; otherwise its entities and layers would count as leaked blocks.
    hostNewDrawing();
    EXPECT_EQ(m_heapLive, hostHeapLiveCount()) << "host heap blocks leaked";
    hostClearInput();
    DeleteFileA(PresetPath().c_str());
}

std::string ReactorInHost::PresetPath() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    // Keeps the backslash: "C:\t\a.exe" becomes "C:\t\". Without one, npos + 1 wraps to 0 and the
    // path is just the file name.
    folder.erase(folder.find_last_of('\\') + 1);
    return folder + "clayer.ini";
}

void ReactorInHost::WritePresets(const std::string& content) {
    // Binary, because text mode would turn "\r\n" into "\r\r\n".
    std::ofstream file(PresetPath(), std::ios::binary | std::ios::trunc);
    file << content;
}

std::string ReactorInHost::ReadPresets() {
    std::ifstream file(PresetPath(), std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

void ReactorInHost::WriteHatchPresets(const char* name, const char* colour) {
    WritePresets(std::string("[SchraffurLayer]\r\nLayername=") + name + "\r\nLayerfarbe=" + colour +
                 "\r\n[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
                 "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n");
}

HostCommandOutcome ReactorInHost::Run(const char* command,
                                      const std::vector<std::string>& answers) {
    // Everything is queued before the command starts, since windows and prompts take their answers
    // from this one queue in order.
    for (const std::string& line : answers) {
        hostPushInput(line.c_str());
    }
    return hostRunCommand(command);
}

std::string ReactorInHost::CurrentLayer() {
    const char* name = hostCurrentLayerName();
    return name ? name : "";
}

std::string ReactorInHost::LastEntityLayer() {
    HostEntityInfo info = {};
    const int count = hostEntityCount();
    // The count is tested first, as an empty drawing would ask for index -1.
    if (count == 0 || !hostGetEntityInfo(count - 1, &info)) {
        return std::string();
    }
    return info.layer;
}

bool ReactorInHost::HasLayer(const char* name) {
    HostLayerInfo info = {};
    return hostGetLayerInfo(name, &info);
}

std::vector<std::string> ReactorInHost::WindowsShown() {
    std::vector<std::string> shown;
    for (int i = 0; i < hostUiWindowCount(); ++i) {
        HostUiRecord record = {};
        hostUiWindowRecord(i, &record);
        shown.push_back(record.kind == kHostUiMessageBox ? std::string("box:") + record.text
                                                         : std::string("dialog:") + record.caption);
    }
    return shown;
}
