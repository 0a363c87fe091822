// Where the preset file in force lies: beside the host program (the installation's),
// in the user's own settings folder, or in the folder of the working drawing.
#pragma once
#include <string>

enum class PresetOrigin {
    kInstallation,
    kUser,
    kProject,
};

struct PresetPlace {
    std::string path;
    PresetOrigin origin = PresetOrigin::kInstallation;
    // The user's own file, where a save goes when the installation's file cannot
    // be written; empty unless the installation's file allows the user's presets.
    std::string userPath;
    // The drawing's folder that could not be searched for a file of its own; the
    // file in force is then the next in order. Empty otherwise.
    std::string unreadableFolder;
    // A project's or the user's clayer.ini that is no file (a folder, a link that
    // leads nowhere or in a loop), passed over as if it were not there; empty
    // otherwise.
    std::string noFile;
    bool noFileIsFolder = false;
};

// The word for the origin in the lines the user reads: "Projekt", "Benutzer",
// "Installation".
const char* OriginWord(PresetOrigin origin);

// The line that names the file in force: Layervorgaben aus "…" (Projekt). After a
// drawing's folder that could not be searched, or a clayer.ini passed over as no
// file, the same line says so first.
std::string PlaceLine(const PresetPlace& place);

// The dialog's caption while another preset file than the installation's may be in
// force: Layervorgabe - "…\clayer.ini" (Projekt).
std::string PlaceCaption(const PresetPlace& place);

// %APPDATA%\Dorqmorvane\clayer.ini; empty when the system names no such folder.
std::string UserPresetFilePath();
