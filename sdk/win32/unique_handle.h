// The one owner of a Win32 handle, for the module, the host and the tests alike:
// it closes the handle it holds when it goes or is given another. Null and
// INVALID_HANDLE_VALUE are both "no handle", as the system's calls give the one
// or the other on failure (CreateFile the second, OpenProcess or CreateThread
// the first), and neither is closed.
#pragma once
#include <windows.h>

class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : m_handle(handle) {}
    ~UniqueHandle() { close(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }

    static bool isHandle(HANDLE handle) {
        return handle != nullptr && handle != INVALID_HANDLE_VALUE;
    }
    bool valid() const { return isHandle(m_handle); }
    HANDLE get() const { return m_handle; }
    // The handle is the caller's from now on.
    HANDLE release() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle;
    }
    // Closes the handle held, if any, and holds handle instead.
    void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        close();
        m_handle = handle;
    }
    // False when the system could not close it; true also when there was none.
    bool close() {
        bool closed = true;
        if (valid()) {
            closed = CloseHandle(m_handle) != 0;
        }
        m_handle = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};
