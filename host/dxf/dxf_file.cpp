#include "inspect/dxf_api.h"
#include "dxf/dxf_drawing.h"

#include <stdio.h>
#include <string>
#include <windows.h>

namespace {
std::string& lastError() {
    static std::string text;
    return text;
}

std::string reasonFor(DWORD error) {
    switch (error) {
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        return "Ordner nicht gefunden";
    case ERROR_ACCESS_DENIED:
        return "Zugriff verweigert";
    case ERROR_INVALID_NAME:
        return "ung\xfcltiger Dateiname";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "Datentr\xe4ger voll";
    default: {
        char text[48];
        snprintf(text, sizeof text, "Fehler %lu", static_cast<unsigned long>(error));
        return text;
    }
    }
}

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }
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

bool fail(DWORD error) {
    lastError() = reasonFor(error);
    return false;
}
} // namespace

bool hostSaveDrawingDxf(const char* path) {
    lastError().clear();
    if (!path || !*path) {
        lastError() = "kein Dateiname";
        return false;
    }
    std::string contents = drawingAsDxf();
    // Written beside the target first, so a failed write never costs the old file.
    std::string partial = std::string(path) + ".partial";
    {
        FileHandle file(CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid()) {
            return fail(GetLastError());
        }
        DWORD written = 0;
        bool ok = WriteFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()),
                            &written, nullptr) &&
                  written == contents.size();
        DWORD error = ok ? 0 : GetLastError();
        if (!file.close() && ok) {
            ok = false;
            error = GetLastError();
        }
        if (!ok) {
            DeleteFileA(partial.c_str());
            return fail(error);
        }
    }
    if (!MoveFileExA(partial.c_str(), path, MOVEFILE_REPLACE_EXISTING)) {
        DWORD error = GetLastError();
        DeleteFileA(partial.c_str());
        return fail(error);
    }
    return true;
}

const char* hostLastSaveError() {
    return lastError().c_str();
}
