// The new file of a save until it is complete, beside its target so that the move
// into place is a rename. It is named after the target, "plan.dxf.neu.<n>" (the
// target's name cut short where a name at the file system's limits leaves no room),
// so it can be told as a save's own. While it is written, its writer holds a byte
// lock on it far beyond its end, which the system also places as a lock of the file
// system, so every process of the machine sees it, in any Wine prefix.
//
// A save stopped before its end (a killed session) leaves its file behind; the next
// save of the same target deletes each such file that no writer holds.
#pragma once
#include "win32/unique_handle.h"

#include <string>
#include <windows.h>

class PartialFile {
public:
    explicit PartialFile(const std::string& target);
    // Removed unless it replaced its target.
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    bool valid() const { return m_file.valid(); }
    DWORD openError() const { return m_error; }
    HANDLE handle() const { return m_file.get(); }
    const std::string& path() const { return m_path; }
    // Everything on the disk and the file moved into the target's place, which it
    // replaces; false with the reason in error, and the target as it was. The lock
    // is held until the file has its new name, so no sweep takes it before.
    bool replace(const std::string& target, DWORD& error);

private:
    UniqueHandle m_file;
    std::string m_path;
    DWORD m_error = 0;
    bool m_kept = false;
};

// The part of the partial files' names before their number: "<folder>plan.dxf.neu.".
std::string partialFileStem(const std::string& target);
