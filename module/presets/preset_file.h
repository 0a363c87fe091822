// The preset file clayer.ini: where it lies, whether it is there, and reading and
// writing its values. Nothing is cached: every call goes to the file.
#pragma once
#include <windows.h>

#include <string>

// The folder of a file's path with its closing backslash (multibyte-aware, like
// every path of the module); empty when the path has no backslash.
std::string FolderOfFile(const std::string& path);

// The preset file that belongs to a program file: the program's folder (cut at
// its last backslash, read as multibyte text) followed by "\\clayer.ini".
std::string PresetPathFromProgramFile(const char* programFile);

// The installation's preset file, beside the running host program.
std::string InstallationPresetFilePath();

// The preset file in force for the running command: the installation's, unless
// its Projektvorgaben=1 or Benutzervorgaben=1 put a project's or the user's in its
// place (PresetFileForCommand, presets/preset_file_in_force.h, which also says
// whether it is there and gives its options).
std::string GetPresetFilePath();

// True when the file system has an entry of that path; a folder counts.
bool PresetFileExists(const std::string& path);

enum class PresetFileSearch {
    kFound,        // a file of that path
    kMissing,      // neither the file nor, perhaps, its folder is there
    kUnreadable,   // the folder could not be searched
    kFolder,       // a folder has the name
    kLeadsNowhere, // a link has the name that leads to nothing, or round in a loop
};
// One search for the path that tells a file from a missing one, from a folder that
// cannot be read, and from a name that is no file.
PresetFileSearch SearchPresetFile(const std::string& path);
// The same, which also gives the entry's size and times as the search found them.
PresetFileSearch SearchPresetFile(const std::string& path, WIN32_FIND_DATAA* found);

// The value, at most 511 characters; empty when it is missing, empty or unreadable.
std::string ReadPresetValue(const std::string& path, const char* section, const char* key);

// Stores the value, creating the file and the section when needed. False when the
// file could not be written; then the file is as it was.
bool WritePresetValue(const std::string& path, const char* section, const char* key,
                      const std::string& value);
