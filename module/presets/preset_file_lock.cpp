#include "presets/preset_file_lock.h"

namespace {

// Beyond the end of any preset file; readers never touch it.
const DWORD kLockOffset = 0x7FFFFF00;
// Short, so that a waiting save gets its turn in the pause between two saves of
// another session; a waiting save costs next to nothing between its tries.
const DWORD kRetryMs = 2;
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

OVERLAPPED LockPlace() {
    OVERLAPPED place = {};
    place.Offset = kLockOffset;
    return place;
}

bool SameFile(HANDLE file, const std::string& path) {
    FileHandle now(CreateFileA(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION a = {};
    BY_HANDLE_FILE_INFORMATION b = {};
    return now.valid() && GetFileInformationByHandle(file, &a) &&
           GetFileInformationByHandle(now.get(), &b) &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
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
void StepAside(const std::string& path) {
    const std::string aside =
        path + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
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
    m_file.Reset();
}

PresetFileLock::Outcome PresetFileLock::Acquire(const std::string& path, Kind kind, DWORD waitMs) {
    Release();
    m_path = path;
    m_kind = kind;
    const DWORD started = GetTickCount();
    const DWORD disposition = kind == kLockFile ? OPEN_ALWAYS : OPEN_EXISTING;
    for (;;) {
        Release();
        m_writable = true;
        m_file.Reset(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                 disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!m_file.valid() && GetLastError() == ERROR_ACCESS_DENIED && kind == kFileItself) {
            m_writable = false;
            m_file.Reset(CreateFileA(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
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
                if (SameFile(m_file.get(), path)) {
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
