#include "tests/proof/random_presets.h"

#include "tests/support/module_fixture.h"

#include "inspect/host_view_drawing.h"

#include <windows.h>
#include <stdlib.h>
#include <string.h>

namespace scene {

namespace {

const char* const kSections[] = {"SchraffurLayer", "BemassungsLayer", "TextLayer"};
const char* const kNames[] = {"Schraffur", "SCHRAFFUR", "Bem", "Text", "Mein", "0",
                              "a<b",       "",          "Neu", "x:y",  "Lang"};
const char* const kColours[] = {"1", "3", "7", "", "rot", "-1", "300", "3abc", " 5", "+2"};

template <class T, size_t n> const T& Pick(std::mt19937& random, const T (&pool)[n]) {
    return pool[std::uniform_int_distribution<size_t>(0, n - 1)(random)];
}

bool Chance(std::mt19937& random, int percent) {
    return std::uniform_int_distribution<int>(1, 100)(random) <= percent;
}

// The host's own rule for a layer name.
bool AcceptableLayerName(const std::string& name) {
    return !name.empty() && name.size() <= 255 &&
           name.find_first_of("<>/\\\":;?*|,=`") == std::string::npos;
}

std::string Read(const char* section, const char* key) {
    char value[512] = {};
    GetPrivateProfileStringA(section, key, "", value, sizeof value, PresetPath().c_str());
    return value;
}

bool PresetFileThere() {
    return GetFileAttributesA(PresetPath().c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

PresetFileText RandomPresetFile(std::mt19937& random) {
    static int serial = 0;
    PresetFileText file;
    auto hand = [&](const std::string& line) {
        file.content += line + "\r\n";
        file.handLines.push_back(line);
    };
    if (Chance(random, 30)) {
        hand("; Vorgaben von Hand " + std::to_string(++serial));
    }
    int order[] = {0, 1, 2};
    std::shuffle(std::begin(order), std::end(order), random);
    for (int which : order) {
        if (Chance(random, 20)) {
            continue;
        }
        std::string section = kSections[which];
        if (Chance(random, 15)) {
            CharLowerBuffA(&section[0], DWORD(section.size()));
        }
        file.content += "[" + section + "]\r\n";
        if (Chance(random, 85)) {
            file.content += std::string("Layername=") + Pick(random, kNames) + "\r\n";
        }
        if (Chance(random, 25)) {
            hand("Bemerkung" + std::to_string(++serial) + "=von Hand");
        }
        if (Chance(random, 85)) {
            file.content += std::string("Layerfarbe=") + Pick(random, kColours) + "\r\n";
        }
    }
    if (Chance(random, 30)) {
        hand("[Eigenes" + std::to_string(++serial) + "]");
        hand("Schluessel=Wert " + std::to_string(serial));
    }
    return file;
}

std::string RandomLayerName(std::mt19937& random) {
    return Pick(random, kNames);
}

std::string ExpectedDrawingLayer(const char* section) {
    const std::string current = CurrentLayer();
    if (!PresetFileThere()) {
        return current;
    }
    std::string name = Read(section, "Layername");
    if (name.empty()) {
        name = "0";
    }
    HostLayerInfo layer = {};
    if (hostGetLayerInfo(name.c_str(), &layer)) {
        return layer.frozen ? current : std::string(layer.name);
    }
    return AcceptableLayerName(name) ? name : current;
}

bool StartIsSilent(const char* section) {
    return PresetFileThere() && !Read(section, "Layername").empty() &&
           !Read(section, "Layerfarbe").empty();
}

} // namespace scene
