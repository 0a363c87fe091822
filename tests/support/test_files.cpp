/*
 * Builds and clears the folders and files of a test, and makes a file refuse writes for as long as
 * a ReadOnlyFile lives. Whether a file refuses writes is found by trying to open it, and both the
 * choice of means and the wait for an outside program rest on that probe. RemoveTree uses the same
 * means to clear what an earlier run left.
 */
#include "tests/support/test_files.h"

#include <vector>

namespace dorq_test {
namespace {

// OPEN_EXISTING keeps the probe from creating or emptying the file. Every failed open counts as
// refused, a missing file included.
bool WriteOpenRefused(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return true;
    }
    CloseHandle(file);
    return false;
}

// The Unix name of a file, when the platform is one that has one.
std::string UnixFileName(const std::string& path) {
    typedef char*(CDECL * UnixNameFunction)(const WCHAR*);
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    // Looked up at run time because only Wine exports it; elsewhere the pointer is null and the
    // empty result tells SetImmutable to give up.
    UnixNameFunction unixName =
        kernel ? (UnixNameFunction)(void*)GetProcAddress(kernel, "wine_get_unix_file_name")
               : nullptr;
    WCHAR wide[MAX_PATH] = {};
    if (!unixName || !MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH)) {
        return std::string();
    }
    char* name = unixName(wide);
    if (!name) {
        return std::string();
    }
    std::string result = name;
    // The name was allocated on the process heap for the caller, so it is copied first and then
    // freed here.
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

bool RunAndWait(const std::string& commandLine) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcessA takes a writable command line, hence the copy. True from this function means
    // only that the program started: the wait ends after 30 seconds and the exit code is not read.
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return false;
    }
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

bool SetImmutable(const std::string& path, bool immutable) {
    std::string unixName = UnixFileName(path);
    if (unixName.empty() || !RunAndWait(std::string("/usr/bin/chattr ") +
                                        (immutable ? "+i" : "-i") + " \"" + unixName + "\"")) {
        return false;
    }
    // The handle of a Unix program may be signalled before the program has run.
    for (int tries = 0; tries < 100; ++tries) {
        // The file's behaviour decides, not the program's result: up to 100 probes, 50 ms apart,
        // give the change about five seconds to show.
        if (WriteOpenRefused(path) == immutable) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

void RemoveTree(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    // Windows deletes neither a file nor a folder that is read-only, so that bit goes first and
    // the others stay.
    SetFileAttributesA(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        if (!DeleteFileA(path.c_str())) {
            // A run that stopped inside a read-only case may have left the flag.
            SetImmutable(path, false);
            DeleteFileA(path.c_str());
        }
        return;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // Following these two entries would recurse into the folder itself and its parent.
            if (name != "." && name != "..") {
                RemoveTree(path + "\\" + name);
            }
        } while (FindNextFileA(search, &found));
        // The search handle is closed before the folder is removed, since an open one can keep it
        // in place.
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}

} // namespace

std::string FreshFolder(const std::string& name) {
    std::string path = CurrentFolder() + "\\" + name;
    RemoveTree(path);
    CreateDirectoryA(path.c_str(), nullptr);
    return path;
}

bool CreateFolders(const std::string& path) {
    // Starting at 3 skips the root of a drive path: for C:\a\b the first separator found is at 4,
    // which creates C:\a, and the call after the loop creates C:\a\b. Calls for folders already
    // there fail without harm; the attributes read at the end decide the result.
    for (size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1)) {
        CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
    }
    CreateDirectoryA(path.c_str(), nullptr);
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WriteRawFile(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == bytes.size();
}

std::string ReadRawFile(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::string();
    }
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with zero bytes, so both conditions are needed to
    // stop.
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) {
        bytes.append(chunk, got);
    }
    CloseHandle(file);
    return bytes;
}

bool FileOrFolderExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

ReadOnlyFile::ReadOnlyFile(const std::string& path) : m_path(path) {
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    // The immutable flag is tried only when a write-open still succeeds in spite of the attribute;
    // m_immutable records that the destructor has to take it off.
    if (!WriteOpenRefused(path)) {
        m_immutable = SetImmutable(path, true);
    }
}

ReadOnlyFile::~ReadOnlyFile() {
    // The flag comes off first, because an immutable file does not accept a change of attributes
    // either.
    if (m_immutable) {
        SetImmutable(m_path, false);
    }
    SetFileAttributesA(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

bool ReadOnlyFile::refusesWrites() const {
    return WriteOpenRefused(m_path);
}

} // namespace dorq_test
