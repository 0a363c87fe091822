#include "presets/preset_place.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

const char* OriginWord(PresetOrigin origin) {
    switch (origin) {
    case PresetOrigin::kProject:
        return "Projekt";
    case PresetOrigin::kUser:
        return "Benutzer";
    case PresetOrigin::kInstallation:
        break;
    }
    return "Installation";
}

std::string PlaceLine(const PresetPlace& place) {
    std::string line = "\n";
    if (!place.unreadableFolder.empty()) {
        std::string folder = place.unreadableFolder;
        if (folder.size() > 1 && folder.back() == '\\') {
            folder.pop_back();
        }
        line += "Ordner \"" + folder + "\" kann nicht gelesen werden: ";
    }
    if (!place.noFile.empty()) {
        line += "\"" + place.noFile +
                (place.noFileIsFolder ? "\" ist ein Ordner, keine Datei: "
                                      : "\" f\xFChrt zu keiner Datei: ");
    }
    return line + "Layervorgaben aus \"" + place.path + "\" (" + OriginWord(place.origin) + ").";
}

std::string PlaceCaption(const PresetPlace& place) {
    return "Layervorgabe - \"" + place.path + "\" (" + OriginWord(place.origin) + ")";
}

namespace {

// The roaming settings folder: APPDATA as the process has it, else the system's
// answer for the user.
std::string RoamingFolder() {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetEnvironmentVariableA("APPDATA", buffer.data(), DWORD(buffer.size()));
        if (length == 0) {
            break;
        }
        // On success the length leaves out the terminator and is below the buffer size. Otherwise
        // it is the size needed with the terminator, so the buffer grows to it and the call is
        // repeated.
        if (length < buffer.size()) {
            return std::string(buffer.data(), length);
        }
        buffer.resize(length);
    }
    char folder[MAX_PATH] = {};
    if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) {
        return folder;
    }
    return std::string();
}

} // namespace

std::string UserPresetFilePath() {
    std::string folder = RoamingFolder();
    if (folder.empty()) {
        return std::string();
    }
    // A separator is added just when it is missing: "D:\Daten" gets one, "D:\" keeps its own.
    if (folder.back() != '\\' && folder.back() != '/') {
        folder += '\\';
    }
    return folder + "Dorqmorvane\\clayer.ini";
}
