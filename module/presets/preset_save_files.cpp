#include "presets/preset_save_files.h"

#include "presets/file_identity.h"
#include "presets/preset_file.h"
#include "win32/unique_handle.h"
#include "presets/preset_file_lock.h"

#include <vector>
#include <windows.h>

namespace {

const char kNewFileMark[] = ".neu.";

// The names in the folder that begin with the prefix and go on after it.
std::vector<std::string> NamesBeginningWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found = {};
    const HANDLE search = FindFirstFileA((folder + prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::string name = found.cFileName;
        // The search also matches short names of other files.
        if (name.size() > prefix.size() &&
            lstrcmpiA(name.substr(0, prefix.size()).c_str(), prefix.c_str()) == 0) {
            names.push_back(name);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

void DeletePlainFile(const std::string& path) {
    {
        UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid() || !IsPlainFileAt(file.get(), path)) {
            return;
        }
    }
    DeleteFileA(path.c_str());
}

} // namespace

std::string NewFileName(const std::string& path, unsigned n) {
    return path + kNewFileMark + std::to_string(n);
}

void SweepLeftovers(const std::string& path) {
    const std::string folder = FolderOfFile(path);
    const std::string name = path.substr(folder.size());
    for (const std::string& prefix : {name + kNewFileMark, name + LockFileOf("") + "."}) {
        for (const std::string& leftover : NamesBeginningWith(folder, prefix)) {
            DeletePlainFile(folder + leftover);
        }
    }
}
