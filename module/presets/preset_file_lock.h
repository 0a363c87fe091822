// The lock that makes the saves of one preset file take turns, across every
// process of the machine. It is a byte lock far beyond the file's end, so readers
// are never held up, and the system places it as a lock of the file system as well,
// so processes of other Wine prefixes see it. A save that replaced the file leaves
// the lock on the old file: whoever got that lock then finds the path naming
// another file and locks that one instead.
#pragma once
#include <string>
#include <windows.h>

#include "presets/preset_file_handle.h"

class PresetFileLock {
public:
    enum Outcome {
        kLocked,  // held; the file is open for reading and, when allowed, writing
        kMissing, // there is no file to lock
        kBusy,    // another save held it for longer than the wait
        kFailed,  // see Error()
    };

    PresetFileLock() = default;
    ~PresetFileLock();
    PresetFileLock(const PresetFileLock&) = delete;
    PresetFileLock& operator=(const PresetFileLock&) = delete;

    // Waits at most waitMs for another holder.
    Outcome Acquire(const std::string& path, DWORD waitMs);

    HANDLE File() const { return m_file.get(); }
    bool Writable() const { return m_writable; }
    DWORD Error() const { return m_error; }

private:
    void Release();

    FileHandle m_file;
    bool m_locked = false;
    bool m_writable = false;
    DWORD m_error = ERROR_SUCCESS;
};
