/*
 * Walks a folder with the Win32 file search and gathers the paths of its DXF files into one sorted
 * list. Collect appends to a vector that its recursive calls share, FileSearch holds the handle of
 * one level, and sorting waits until the whole tree is in.
 */
#include "folder/drawing_files.h"

#include <windows.h>

#include <algorithm>
#include <string.h>

namespace {

// A search of the file system, closed when it goes.
class FileSearch {
public:
    FileSearch(const std::string& pattern, WIN32_FIND_DATAA& found)
        : m_handle(FindFirstFileA(pattern.c_str(), &found)) {}
    ~FileSearch() {
        if (m_handle != INVALID_HANDLE_VALUE) {
            FindClose(m_handle);
        }
    }
    FileSearch(const FileSearch&) = delete;
    FileSearch& operator=(const FileSearch&) = delete;
    bool found() const { return m_handle != INVALID_HANDLE_VALUE; }
    bool next(WIN32_FIND_DATAA& found) { return FindNextFileA(m_handle, &found) != 0; }

private:
    HANDLE m_handle;
};

// The last dot decides, so PLAN.DXF passes while plan.dxf.bak and a name without a dot do not.
bool IsDrawingName(const char* name) {
    const char* dot = strrchr(name, '.');
    return dot && lstrcmpiA(dot, ".dxf") == 0;
}

void Collect(const std::string& folder, bool subfolders, std::vector<std::string>& files) {
    WIN32_FIND_DATAA found = {};
    FileSearch search(folder + "\\*", found);
    if (!search.found()) {
        return;
    }
    std::vector<std::string> below;
    do {
        const char* name = found.cFileName;
        // The search also returns the folder itself and its parent; following them would recurse
        // without end.
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
            continue;
        }
        const std::string path = folder + "\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (subfolders) {
                below.push_back(path);
            }
        } else if (IsDrawingName(name)) {
            files.push_back(path);
        }
    } while (search.next(found));
    for (const std::string& path : below) {
        Collect(path, subfolders, files);
    }
}

} // namespace

std::vector<std::string> FindDrawingFiles(const std::string& folder, bool subfolders) {
    std::vector<std::string> files;
    Collect(folder, subfolders, files);
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return lstrcmpiA(a.c_str(), b.c_str()) < 0;
    });
    return files;
}

bool IsFolder(const std::string& path) {
    // The failure value has every bit set, the directory bit too, so it must be ruled out first.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
