// A small host program for the launch test: writes the preset path it derives,
// whether that file exists and the text layer's name read from it, on standard output.
#include <windows.h>
#include <string>

#include "presets/preset_file.h"

int main() {
    std::string path = GetPresetFilePath();
    std::string line = path + "|" + (PresetFileExists(path) ? "1" : "0") + "|" +
                       ReadPresetValue(path, "TextLayer", "Layername");
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), DWORD(line.size()), &written, nullptr);
    return 0;
}
