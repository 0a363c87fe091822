// A save of the presets into the file in force. When that is the installation's
// file, the installation allows the user's own presets and its file cannot be
// written (as on most installations a user does not own), the same change goes
// into the user's file instead: its folder is made, and a user's file that is
// not there yet begins as a copy of the installation's, so that it holds every
// preset the installation's did.
#pragma once
#include "presets/preset_file_update.h"
#include "presets/preset_place.h"

#include <string>

struct PresetSaveResult {
    bool saved = false;
    // The file the change went into, or the one whose save failed last.
    std::string path;
    // Set when the change went into the user's file in place of the installation's.
    bool intoUserFile = false;
    SaveFailureCause failure;
};

// update holds the change for place.path.
PresetSaveResult CommitToPlace(PresetFileUpdate& update, const PresetPlace& place);

// The one line that says where a save into the user's file went.
std::string SavedIntoUserFileLine(const PresetSaveResult& result, const PresetPlace& place);
