// A file handle that closes itself, and the reads and writes of a whole small file
// through it.
#pragma once
#include <string>
#include <windows.h>

class FileHandle {
public:
    explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    ~FileHandle() { Reset(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    HANDLE get() const { return m_handle; }
    void Reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (valid()) {
            CloseHandle(m_handle);
        }
        m_handle = handle;
    }

private:
    HANDLE m_handle;
};

// All bytes of the file from its start; false when they cannot be read whole.
bool ReadAllBytes(HANDLE file, std::string* bytes);
// The file's content made exactly these bytes; false (with the system's error left
// for GetLastError) when any of them could not be written.
bool WriteAllBytes(HANDLE file, const std::string& bytes);
