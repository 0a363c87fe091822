// Takes the picture of the preset dialog for the documentation: hosts the module,
// opens LAYERVORGABE over an example preset file and saves dialog.png beside itself.
#include <windows.h>
#include <stdio.h>
#include <string>

#include "inspect/host_view_core.h"
#include "inspect/ui_driver.h"
#include "tests/support/module_in_host.h"
#include "tests/support/preset_file.h"
#include "tests/support/test_paths.h"

int main() {
    const char example[] = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n"
                           "[BemassungsLayer]\r\nLayername=Bemassung\r\nLayerfarbe=3\r\n"
                           "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n";
    scene::WritePresets(example);

    hostUiInstall();
    hostUiSetMode(kHostUiScript);
    if (!hostLoadApp(ModulePath().c_str())) {
        fprintf(stderr, "module not loaded: %s\n", hostLastLoadError());
        return 1;
    }
    const std::string picture = besideTest("dialog.png");
    hostUiSaveScreenshot(picture.c_str());
    hostPushInput("ESC");
    hostRunCommand("LAYERVORGABE");
    bool saved = hostUiScreenshotSaved();
    hostUnloadApp(ModulePath().c_str());
    scene::RemovePresets();
    if (!saved) {
        fprintf(stderr, "no picture taken\n");
        return 1;
    }
    printf("%s\n", picture.c_str());
    return 0;
}
