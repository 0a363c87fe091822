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

// When the file was last written and how long it is, as the search for it tells:
// what the profile functions compare to know that a file they read is unchanged.
struct PresetFileStamp {
    FILETIME written = {};
    ULONGLONG size = 0;
    bool operator==(const PresetFileStamp& other) const {
        return CompareFileTime(&written, &other.written) == 0 && size == other.size;
    }
};
// The same one search, which also gives the entry's stamp.
bool PresetFileExists(const std::string& path, PresetFileStamp& stamp);

enum class PresetFileSearch {
    kFound,      // an entry of that path, a folder too
    kMissing,    // neither the file nor, perhaps, its folder is there
    kUnreadable, // the folder could not be searched
};
// One search for the path that tells a missing file from a folder that cannot be
// read.
PresetFileSearch SearchPresetFile(const std::string& path);

// The value, at most 511 characters; empty when it is missing, empty or unreadable.
std::string ReadPresetValue(const std::string& path, const char* section, const char* key);

// Stores the value, creating the file and the section when needed. False when the
// file could not be written; then the file is as it was.
bool WritePresetValue(const std::string& path, const char* section, const char* key,
                      const std::string& value);
