#include "dxf/partial_file.h"

#include <ctype.h>
#include <string.h>

namespace {
const char kMark[] = ".neu.";
// The most numbers tried for a new name; its digits are what a name needs room for.
const int kAttempts = 100;
const size_t kNumberRoom = 2;
// The component and path limits of the ANSI file functions.
const size_t kLongestPart = 255;
// Beyond the end of any drawing the host writes; nobody reads or writes there.
const DWORD kLockOffsetHigh = 0x40000000;
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

OVERLAPPED lockPlace() {
    OVERLAPPED place = {};
    place.OffsetHigh = kLockOffsetHigh;
    return place;
}

bool lockWriter(HANDLE file) {
    OVERLAPPED place = lockPlace();
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place) !=
           0;
}

void unlockWriter(HANDLE file) {
    OVERLAPPED place = lockPlace();
    UnlockFileEx(file, 0, 1, 0, &place);
}

size_t folderLength(const std::string& path) {
    size_t slash = path.find_last_of("\\/:");
    return slash == std::string::npos ? 0 : slash + 1;
}

bool isNumber(const char* text) {
    if (!*text) {
        return false;
    }
    for (; *text; ++text) {
        if (!isdigit((unsigned char)*text)) {
            return false;
        }
    }
    return true;
}

// A partial file that no writer holds: a save that ended before its move left it.
bool isStale(const std::string& path) {
    UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() || !lockWriter(file.get())) {
        return false;
    }
    unlockWriter(file.get());
    return true;
}

// Every partial file of the target that a stopped save left. Only regular files of
// exactly the partial files' names; what cannot be deleted stays.
void sweepStale(const std::string& stem) {
    const size_t folder = folderLength(stem);
    const std::string namePart = stem.substr(folder);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((stem + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const char* name = found.cFileName;
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
            strncmp(name, namePart.c_str(), namePart.size()) != 0 ||
            !isNumber(name + namePart.size())) {
            continue;
        }
        const std::string path = stem.substr(0, folder) + name;
        if (isStale(path)) {
            DeleteFileA(path.c_str());
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}
} // namespace

std::string partialFileStem(const std::string& target) {
    const size_t folder = folderLength(target);
    const size_t added = sizeof kMark - 1 + kNumberRoom;
    std::string name = target.substr(folder);
    // A name that is its part's longest, or a path at the longest, still has room.
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(target.c_str(), MAX_PATH, full, nullptr);
    size_t cut = name.size() + added > kLongestPart ? name.size() + added - kLongestPart : 0;
    if (length > 0 && length < MAX_PATH && length + added > MAX_PATH - 1) {
        cut = cut > length + added - (MAX_PATH - 1) ? cut : length + added - (MAX_PATH - 1);
    }
    name.resize(name.size() > cut ? name.size() - cut : 1);
    return target.substr(0, folder) + name + kMark;
}

PartialFile::PartialFile(const std::string& target) {
    const std::string stem = partialFileStem(target);
    sweepStale(stem);
    // A file of that name held by another save stays; the next name is tried.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string name = stem + std::to_string(attempt);
        // Shared, so that it can be moved while it is open and a sweep can ask
        // for its lock.
        HANDLE file = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            m_file.reset(file);
            m_path = name;
            lockWriter(file);
            return;
        }
        m_error = GetLastError();
        if (m_error != ERROR_FILE_EXISTS && m_error != ERROR_ALREADY_EXISTS) {
            return;
        }
    }
}

PartialFile::~PartialFile() {
    m_file.close();
    if (!m_kept && !m_path.empty()) {
        DeleteFileA(m_path.c_str());
    }
}

bool PartialFile::replace(const std::string& target, DWORD& error) {
    if (!FlushFileBuffers(m_file.get())) {
        error = GetLastError();
        return false;
    }
    if (!MoveFileExA(m_path.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
        return false;
    }
    m_kept = true;
    m_file.close();
    return true;
}
