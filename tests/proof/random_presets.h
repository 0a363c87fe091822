// Random preset files for the randomized sessions, the lines in them that a
// person wrote by hand, and what a command start should make of them.
#pragma once
#include <random>
#include <string>
#include <vector>

namespace scene {

struct PresetFileText {
    std::string content;
    // Lines that no save may take away: comments, other sections, other keys, the
    // user's own commands and options.
    std::vector<std::string> handLines;
};

// A small file: some of the three sections (in any order, now and then in other
// letter case), names and colours from small pools that hold bad ones too, and
// hand-written lines between them; now and then a category of the user's own,
// [Befehle] with names and patterns (good, odd, for fixed names and for the
// module's own commands) and [Optionen] with good and odd values.
PresetFileText RandomPresetFile(std::mt19937& random);

// A layer name from the same pool, for the dialog and for CLAYER.
std::string RandomLayerName(std::mt19937& random);

// The section of a command other than the 15 fixed ones, as [Befehle] gives it:
// the value of the first key in the file's order that matches the name (with *
// and ?, without regard to case). Empty for the module's own commands, without a
// file or without a match. Read and matched here, not by the module's code.
std::string MappedSection(const char* command);

// What a start of a command with that preset section (empty: none) does, given
// the preset file and the drawing as they are now: the layer current while it
// runs (compared without regard to case) and whether a switch was made.
struct ExpectedStart {
    std::string layer;
    bool switched;
};
ExpectedStart ExpectedAtStart(const std::string& section);

// Whether the end of a command that switched puts the previous layer back:
// [Optionen] Zuruecksetzen is anything but 0.
bool RestoresPreviousLayer();

// True when a start with that preset section (empty: none) shows no window.
bool StartIsSilent(const std::string& section);

} // namespace scene
