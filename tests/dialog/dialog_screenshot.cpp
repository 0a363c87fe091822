// Takes the picture of the preset dialog for the documentation: hosts the module,
// opens LAYERVORGABE over an example preset file and saves dialog.png beside itself.
#include <windows.h>
#include <stdio.h>
#include <string>

#include "inspect/host_view_core.h"
#include "inspect/ui_driver.h"

int main() {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string folder = program;
    folder = folder.substr(0, folder.rfind('\\'));
    std::string presets = folder + "\\clayer.ini";
    const char example[] = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n"
                           "[BemassungsLayer]\r\nLayername=Bemassung\r\nLayerfarbe=3\r\n"
                           "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n";
    HANDLE file = CreateFileA(presets.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, example, DWORD(sizeof example - 1), &written, nullptr);
    CloseHandle(file);

    hostUiInstall();
    hostUiSetMode(kHostUiScript);
    if (!hostLoadApp((folder + "\\Dorqmorvane.arx").c_str())) {
        fprintf(stderr, "module not loaded: %s\n", hostLastLoadError());
        return 1;
    }
    std::string picture = folder + "\\dialog.png";
    hostUiSaveScreenshot(picture.c_str());
    hostPushInput("ESC");
    hostRunCommand("LAYERVORGABE");
    bool saved = hostUiScreenshotSaved();
    hostUnloadApp((folder + "\\Dorqmorvane.arx").c_str());
    DeleteFileA(presets.c_str());
    if (!saved) {
        fprintf(stderr, "no picture taken\n");
        return 1;
    }
    printf("%s\n", picture.c_str());
    return 0;
}
