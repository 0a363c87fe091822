#include "presets/preset_file.h"

#include <windows.h>
#include <mbstring.h>
#include <vector>

#include "presets/preset_encoding.h"

namespace {

const char kPresetFileName[] = "clayer.ini";

// The module's own folder would be the wrong place: the presets belong to the host
// installation, so the process's program file decides.
std::string RunningProgramFile() {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        DWORD length = GetModuleFileNameA(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length == 0) {
            return std::string();
        }
        if (length < buffer.size()) {
            return std::string(buffer.data(), length);
        }
        if (buffer.size() >= 32768) {
            return std::string();
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

std::string FolderOfFile(const std::string& path) {
    const unsigned char* text = reinterpret_cast<const unsigned char*>(path.c_str());
    // Multibyte-aware: in a double-byte code page a trail byte 0x5C is no backslash.
    const unsigned char* lastBackslash = _mbsrchr(text, '\\');
    return lastBackslash ? path.substr(0, size_t(lastBackslash - text) + 1) : std::string();
}

std::string PresetPathFromProgramFile(const char* programFile) {
    const std::string folder = programFile ? FolderOfFile(programFile) : std::string();
    return (folder.empty() ? std::string("\\") : folder) + kPresetFileName;
}

std::string InstallationPresetFilePath() {
    return PresetPathFromProgramFile(RunningProgramFile().c_str());
}

bool PresetFileExists(const std::string& path) {
    // The entry's own attributes, without searching its folder.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

PresetFileSearch SearchPresetFile(const std::string& path) {
    WIN32_FIND_DATAA found;
    return SearchPresetFile(path, &found);
}

PresetFileSearch SearchPresetFile(const std::string& path, WIN32_FIND_DATAA* entry) {
    WIN32_FIND_DATAA& found = *entry;
    const HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            return PresetFileSearch::kFolder;
        }
        // A link found as itself (as Windows finds one) is a file when it leads to one.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
            GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
            return PresetFileSearch::kLeadsNowhere;
        }
        return PresetFileSearch::kFound;
    }
    switch (GetLastError()) {
    // Wine finds a link that leads nowhere, or round in a loop, as an entry without
    // a file: there is no more to find, where a name that is not there is not found.
    case ERROR_NO_MORE_FILES:
    case ERROR_CANT_RESOLVE_FILENAME:
        return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES
                   ? PresetFileSearch::kLeadsNowhere
                   : PresetFileSearch::kMissing;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
        return PresetFileSearch::kMissing;
    default:
        return PresetFileSearch::kUnreadable;
    }
}

std::string ReadPresetValue(const std::string& path, const char* section, const char* key) {
    char value[512] = {};
    GetPrivateProfileStringA(section, key, "", value, sizeof value, path.c_str());
    return InHostCodePage(path, value);
}

bool WritePresetValue(const std::string& path, const char* section, const char* key,
                      const std::string& value) {
    return WritePrivateProfileStringA(section, key, value.c_str(), path.c_str()) != FALSE;
}
