// The preset file in force for the working drawing: the drawing's own clayer.ini
// (Projektvorgaben=1), else the user's (Benutzervorgaben=1), else the
// installation's. Chosen at most once per command start, and searched for only
// when one of the two options is on in the installation's file; the options
// themselves are read from that file alone.
#pragma once
#include "presets/preset_file.h"
#include "presets/preset_file_sections.h"
#include "presets/preset_options.h"
#include "presets/preset_place.h"

#include <memory>
#include <string>

// The working drawing's folder with its closing backslash; empty for a drawing
// that was never opened or saved, whose DWGPREFIX is only the current folder.
std::string WorkingDrawingFolder();

// What a command uses of the file in force.
struct PresetFileChoice {
    PresetPlace place;
    // Whether the file in force is there; a missing installation's file leads into
    // the box and the dialog as it always did.
    bool found = false;
    // The [Optionen] of the file in force; the defaults when it is missing.
    PresetOptions options;
    // The sections of the file in force as the choice read them, for every reader
    // of the same command start: one read of the file for all of them. Null when
    // the file is missing.
    std::shared_ptr<const PresetFileSections> sections;
    // Set when this very call made the choice, so that found is as of now; a choice
    // kept from earlier in the command may be older than a window the user saw.
    bool fresh = false;
};

// Whether the installation lets another file be in force (Projektvorgaben=1 or
// Benutzervorgaben=1): only then do the dialog's caption and the list of
// -LAYERVORGABE name the file.
inline bool ChoiceNamesFile(const PresetFileChoice& choice) {
    return choice.options.projectPresets || choice.options.userPresets;
}

class PresetFileInForce {
public:
    // The file in force now. installationOptions are those of the installation's
    // file at installationPath; drawingFolder is the working drawing's folder with
    // its closing backslash, empty for a drawing that has none. With neither
    // option on no file is searched.
    const PresetPlace& Settle(const std::string& installationPath,
                              const PresetOptions& installationOptions,
                              const std::string& drawingFolder);

    const PresetPlace& Place() const { return m_place; }

    // True when the file settled last is to be named to the user: the first file
    // in force that is not the installation's (or when a folder could not be
    // searched, or a clayer.ini was passed over as no file), and every file that
    // takes another's place. Each is named once.
    bool TakeNewPlace();

    // The choice for the running command: made, and named to the user when it is
    // new, at the first use after a command started or ended; later uses in the
    // same command take it as it is. Outside any command every use chooses anew.
    const PresetFileChoice& ForCommand();
    // The host's editor tells of every command's start and end (transparent ones
    // too): the drawing, its folder or the files may have changed.
    void CommandStarts() {
        ++m_runningCommands;
        m_chosen = false;
    }
    void CommandEnds() {
        if (m_runningCommands > 0) {
            --m_runningCommands;
        }
        m_chosen = false;
    }

private:
    // Makes the project's or the user's file the one in force when it is a file and
    // not the installation's by another name; notes one that is no file, to be
    // named once. search tells what the search found.
    bool TakeIfInForce(const std::string& path, PresetOrigin origin,
                       const std::string& installationPath, PresetFileSearch* search);

    PresetPlace m_place;
    bool m_settled = false;
    // What the user was told last, or was in force silently: the path and the
    // folder that could not be searched.
    bool m_known = false;
    std::string m_knownPath;
    std::string m_knownUnreadable;
    std::string m_knownNoFile;
    int m_runningCommands = 0;
    bool m_chosen = false;
    PresetFileChoice m_choice;
};

// The module's one record of the file in force: what the user was told of it
// lasts from command to command, and the switch, the dialog, -LAYERVORGABE and
// LAYERVORGABEPRUEFEN all ask this one, so each command start looks once.
PresetFileInForce& ThePresetFileInForce();

// ThePresetFileInForce().ForCommand(): the file every preset read of the running
// command goes to.
const PresetFileChoice& PresetFileForCommand();
