// Linetype files: text files of definitions, each a header line
//     *NAME,description
// followed by its pattern line
//     A,dash,gap,...
// (positive a dash, negative a gap, zero a dot). Lines beginning with ";;" and
// blank lines are comments.
#pragma once
#include <string>
#include <vector>

struct LinetypeDefinition {
    std::string name;
    std::string description;
    std::vector<double> dashes;
};

// The most dashes one pattern may have.
const int kMaxLinetypeDashes = 12;

// The definitions in the order of the file. A line that fits nowhere is skipped,
// and with it a definition it spoils: a header with a name the drawing would
// refuse, a header without a pattern line, a pattern line that is no list of 2
// to 12 numbers after "A" or whose first element is a gap. A name defined again
// keeps its first definition.
std::vector<LinetypeDefinition> parseLinetypeFile(const std::string& contents);

// The definition of that name (compared without regard to case), or null.
const LinetypeDefinition* findLinetypeDefinition(const std::vector<LinetypeDefinition>& file,
                                                 const char* name);

// The whole file; false when it cannot be read.
bool readLinetypeFile(const char* path, std::string& contents);

// The host's own linetype file, beside hostcore.dll.
const std::string& hostLinetypeFile();
