// Random preset files for the randomized sessions, the lines in them that a
// person wrote by hand, and what a preset command start should make of them.
#pragma once
#include <random>
#include <string>
#include <vector>

namespace scene {

struct PresetFileText {
    std::string content;
    // Lines that no save may take away: comments, other sections, other keys.
    std::vector<std::string> handLines;
};

// A small file: some of the three sections (in any order, now and then in other
// letter case), names and colours from small pools that hold bad ones too, and
// hand-written lines between them.
PresetFileText RandomPresetFile(std::mt19937& random);

// A layer name from the same pool, for the dialog and for CLAYER.
std::string RandomLayerName(std::mt19937& random);

// The layer a preset command of that section draws on when it completes, given
// the preset file and the drawing as they are now and the current layer; the
// current layer when no switch can happen. Compared without regard to case.
std::string ExpectedDrawingLayer(const char* section);

// True when a preset command start of that section shows no window at all.
bool StartIsSilent(const char* section);

} // namespace scene
