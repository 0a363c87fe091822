/*
 * Makes, reads and removes the one preset file beside the test program, whose path comes from
 * PresetPath on every use. Contents pass through binary streams, so CR LF pairs stay as given,
 * while StoredValue reads back through the Windows profile functions.
 */
#include "tests/support/preset_file.h"

#include "tests/support/test_paths.h"

#include <fstream>
#include <sstream>

#include <windows.h>

namespace scene {

const char kMissing[] = "<fehlt>";

std::string PresetPath() {
    return besideTest("clayer.ini");
}

void WritePresets(const std::string& content) {
    std::ofstream file(PresetPath(), std::ios::binary | std::ios::trunc);
    file << content;
}

std::string ReadPresets() {
    std::ifstream file(PresetPath(), std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

void RemovePresets() {
    const std::string path = PresetPath();
    // The read-only attribute would make the delete fail. DeleteFileA also fails on a folder,
    // which the fallback then removes if it is empty.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileA(path.c_str())) {
        RemoveDirectoryA(path.c_str());
    }
}

void WriteHatchPresets(const char* name, const char* colour) {
    WritePresets(std::string("[SchraffurLayer]\r\nLayername=") + name + "\r\nLayerfarbe=" + colour +
                 "\r\n[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
                 "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n");
}

std::string StoredValue(const char* section, const char* key) {
    char value[600] = {};
    GetPrivateProfileStringA(section, key, kMissing, value, sizeof value, PresetPath().c_str());
    return value;
}

} // namespace scene
