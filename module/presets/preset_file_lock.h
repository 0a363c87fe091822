// The lock that makes the saves of one preset file take turns, across every process
// of the machine: a byte lock, which the system also places as a lock of the file
// system, so processes of other Wine prefixes see it too.
//
// It is taken on a lock file beside the preset file, since a file that is open
// cannot be replaced on this platform. The holder moves the lock file away from its
// name and deletes it before it lets go, so no file is left behind, and whoever gets
// the lock checks that the name still leads to the file it locked, so two savers
// never hold two different lock files. The lock file is only ever a plain file of
// that very name: what else has the name (a link, which would lead the lock and its
// deletion to another file; one that leads nowhere, which an open would create a
// file through; a FIFO, a folder) is left as it is. Where no lock file can serve (a
// folder that takes no new files, a name taken so, a name too long for the system)
// the preset file itself is locked, at a byte far beyond its end that no reader
// touches; such a file is written in place, never replaced.
#pragma once
#include <string>
#include <windows.h>

#include "win32/unique_handle.h"

class PresetFileLock {
public:
    enum Outcome {
        kLocked,
        kMissing,      // the file to lock is not there (a lock of the file itself)
        kCannotCreate, // no lock file can be made in the folder
        kNameTaken,    // the lock file's name is had by what is no plain file, or too long
        kBusy,         // another save held it for longer than the wait
        kFailed,       // see Error()
    };
    enum Kind {
        kLockFile,   // made when missing, deleted at the end
        kFileItself, // must be there, stays as it is
    };

    PresetFileLock() = default;
    ~PresetFileLock();
    PresetFileLock(const PresetFileLock&) = delete;
    PresetFileLock& operator=(const PresetFileLock&) = delete;

    // Waits at most waitMs for another holder.
    Outcome Acquire(const std::string& path, Kind kind, DWORD waitMs);
    void Release();

    // The locked file, open for reading and, when allowed, writing.
    HANDLE File() const { return m_file.get(); }
    bool Writable() const { return m_writable; }
    DWORD Error() const { return m_error; }

private:
    UniqueHandle m_file;
    std::string m_path;
    Kind m_kind = kLockFile;
    bool m_locked = false;
    bool m_writable = false;
    DWORD m_error = ERROR_SUCCESS;
};

// The lock file of a preset file: beside it, named after it.
std::string LockFileOf(const std::string& path);
