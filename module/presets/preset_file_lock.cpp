#include "presets/preset_file_lock.h"

#include "presets/file_identity.h"

namespace {

// Beyond the end of any preset file; readers never touch it.
const DWORD kLockOffset = 0x7FFFFF00;
// Short, so that a waiting save gets its turn in the pause between two saves of
// another session; a waiting save costs next to nothing between its tries.
const DWORD kRetryMs = 2;
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A lock file is made and deleted within microseconds of another save's tries only
// by chance, never this many times in a row.
const int kTriesBeforeNowhere = 3;

OVERLAPPED LockPlace() {
    OVERLAPPED place = {};
    place.Offset = kLockOffset;
    return place;
}

bool StillAt(HANDLE file, const std::string& path) {
    UniqueHandle now(CreateFileA(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    return now.valid() && SameFile(file, now.get());
}

// The lock file opened, never through a link: an existing one as it is, a missing
// one made anew, which fails where the name is a link that leads nowhere.
HANDLE OpenLockFile(const std::string& path) {
    const DWORD access = GENERIC_READ | GENERIC_WRITE;
    HANDLE file = CreateFileA(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
        file = CreateFileA(path.c_str(), access, kShareAll, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    return file;
}

bool IsTakenError(DWORD error) {
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

// A lock file that is there but cannot be opened is either being deleted by the
// holder that just let go, or one that no save can ever use.
bool BeingDeleted(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
}

// Takes the lock file away from its name while it is still locked. A deletion alone
// takes effect only when the last handle closes, and a Wine server of another
// prefix knows nothing of it: a saver there could lock the old file between the
// unlock and that close, still find it under the name and save beside a newcomer
// who made a new lock file. A rename is done at once, for every process; the file
// under its new name goes when this handle closes. Should the rename fail, the lock
// file stays, which is as safe.
std::string AsideName(const std::string& path) {
    return path + "." + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(GetTickCount());
}
// The longest that AsideName adds: two numbers of ten digits.
const size_t kLongestAside = 22;

void StepAside(const std::string& path) {
    const std::string aside = AsideName(path);
    if (MoveFileExA(path.c_str(), aside.c_str(), 0)) {
        DeleteFileA(aside.c_str());
    }
}

} // namespace

std::string LockFileOf(const std::string& path) {
    return path + ".lock";
}

PresetFileLock::~PresetFileLock() {
    Release();
}

void PresetFileLock::Release() {
    if (m_locked) {
        if (m_kind == kLockFile) {
            StepAside(m_path);
        }
        OVERLAPPED place = LockPlace();
        UnlockFileEx(m_file.get(), 0, 1, 0, &place);
        m_locked = false;
    }
    m_file.reset();
}

PresetFileLock::Outcome PresetFileLock::Acquire(const std::string& path, Kind kind, DWORD waitMs) {
    Release();
    m_path = path;
    m_kind = kind;
    const DWORD started = GetTickCount();
    // Times in a row that the name was there yet opened as nothing: a link that
    // leads nowhere, unless another save made and deleted its lock file just then.
    int leadsNowhere = 0;
    for (;;) {
        Release();
        m_writable = true;
        if (kind == kLockFile) {
            // Every name the lock file takes must fit the system's paths.
            if (path.size() + kLongestAside >= MAX_PATH) {
                m_error = ERROR_FILENAME_EXCED_RANGE;
                return kNameTaken;
            }
            m_file.reset(OpenLockFile(path));
            if (!m_file.valid()) {
                const DWORD error = GetLastError();
                if (error == ERROR_FILENAME_EXCED_RANGE || error == ERROR_CANT_RESOLVE_FILENAME ||
                    (IsTakenError(error) && ++leadsNowhere >= kTriesBeforeNowhere)) {
                    m_error = error;
                    return kNameTaken;
                }
                if (IsTakenError(error)) {
                    Sleep(kRetryMs);
                    continue;
                }
                SetLastError(error);
            } else if (!IsPlainFileAt(m_file.get(), path)) {
                m_file.reset();
                return kNameTaken;
            }
            leadsNowhere = 0;
        } else {
            m_file.reset(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!m_file.valid() && GetLastError() == ERROR_ACCESS_DENIED) {
                m_writable = false;
                m_file.reset(CreateFileA(path.c_str(), GENERIC_READ, kShareAll, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            }
        }
        if (!m_file.valid()) {
            m_error = GetLastError();
            if (kind == kFileItself) {
                return m_error == ERROR_FILE_NOT_FOUND ? kMissing : kFailed;
            }
            if (m_error != ERROR_ACCESS_DENIED) {
                return kFailed;
            }
            if (!BeingDeleted(path)) {
                return kCannotCreate;
            }
        } else {
            OVERLAPPED place = LockPlace();
            if (LockFileEx(m_file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1,
                           0, &place)) {
                m_locked = true;
                if (StillAt(m_file.get(), path)) {
                    return kLocked;
                }
                // The name leads to another file now: let this one go without
                // deleting what the name leads to.
                OVERLAPPED again = LockPlace();
                UnlockFileEx(m_file.get(), 0, 1, 0, &again);
                m_locked = false;
            } else {
                m_error = GetLastError();
                if (m_error != ERROR_LOCK_VIOLATION && m_error != ERROR_IO_PENDING) {
                    return kFailed;
                }
            }
        }
        if (GetTickCount() - started >= waitMs) {
            Release();
            return kBusy;
        }
        Sleep(kRetryMs);
    }
}
