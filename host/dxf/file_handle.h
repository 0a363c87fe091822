// A file the host opened, closed when it goes.
#pragma once
#include <windows.h>

// Sole owner of a Win32 handle: copying is barred because two owners would close it twice.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }
    void reset(HANDLE handle) {
        close();
        m_handle = handle;
    }
    // True also when nothing was open. The handle is forgotten even if closing fails, so the
    // destructor does not try again.
    bool close() {
        bool closed = true;
        if (valid()) {
            closed = CloseHandle(m_handle) != 0;
            m_handle = INVALID_HANDLE_VALUE;
        }
        return closed;
    }

private:
    HANDLE m_handle;
};
