#include "presets/preset_file_lock.h"

namespace {

// Beyond the end of any preset file; readers never touch it.
const DWORD kLockOffset = 0x7FFFFF00;
const DWORD kRetryMs = 10;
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

} // namespace

PresetFileLock::~PresetFileLock() {
    Release();
}

void PresetFileLock::Release() {
    if (m_locked) {
        OVERLAPPED place = LockPlace();
        UnlockFileEx(m_file.get(), 0, 1, 0, &place);
        m_locked = false;
    }
    m_file.Reset();
}

PresetFileLock::Outcome PresetFileLock::Acquire(const std::string& path, DWORD waitMs) {
    const DWORD started = GetTickCount();
    for (;;) {
        Release();
        m_writable = true;
        m_file.Reset(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!m_file.valid() && GetLastError() == ERROR_ACCESS_DENIED) {
            m_writable = false;
            m_file.Reset(CreateFileA(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        }
        if (!m_file.valid()) {
            m_error = GetLastError();
            return m_error == ERROR_FILE_NOT_FOUND ? kMissing : kFailed;
        }
        OVERLAPPED place = LockPlace();
        if (LockFileEx(m_file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &place)) {
            m_locked = true;
            if (SameFile(m_file.get(), path)) {
                return kLocked;
            }
            continue;
        }
        m_error = GetLastError();
        if (m_error != ERROR_LOCK_VIOLATION && m_error != ERROR_IO_PENDING) {
            return kFailed;
        }
        if (GetTickCount() - started >= waitMs) {
            Release();
            return kBusy;
        }
        Sleep(kRetryMs);
    }
}
