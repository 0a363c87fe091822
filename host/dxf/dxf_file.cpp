#include "inspect/dxf_api.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_changes.h"
#include "drawing/working_drawing.h"
#include "drawing/host_side.h"
#include "dxf/device_names.h"
#include "dxf/dxf_drawing.h"
#include "dxf/save_failure.h"

#include <new>
#include <stdio.h>
#include <string>
#include <windows.h>

namespace {
std::string& lastError() {
    static std::string text;
    return text;
}

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }
    void reset(HANDLE handle) {
        close();
        m_handle = handle;
    }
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

// The folder part of path, with its separator; empty for a bare file name.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/:");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The new file in the target's folder (so that the move into place is a rename)
// until it is complete: removed unless kept. Its name is short, so a target name
// at the file system's limit still has room for it.
class PartialFile {
public:
    explicit PartialFile(const std::string& target) : m_file(INVALID_HANDLE_VALUE) {
        const std::string folder = folderOf(target);
        const std::string stem = "dxf-" + std::to_string(GetCurrentProcessId()) + "-";
        // A file of that name that is not ours stays; the next name is tried.
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = folder + stem + std::to_string(attempt) + ".partial";
            HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                m_file.reset(file);
                m_path = name;
                return;
            }
            m_error = GetLastError();
            if (m_error != ERROR_FILE_EXISTS && m_error != ERROR_ALREADY_EXISTS) {
                return;
            }
        }
    }
    ~PartialFile() {
        m_file.close();
        if (!m_kept && !m_path.empty()) {
            DeleteFileA(m_path.c_str());
        }
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    bool valid() const { return m_file.valid(); }
    DWORD openError() const { return m_error; }
    HANDLE handle() const { return m_file.get(); }
    const std::string& path() const { return m_path; }
    // Everything on the disk and the file closed; false with the reason in error.
    bool complete(DWORD& error) {
        if (!FlushFileBuffers(m_file.get())) {
            error = GetLastError();
            return false;
        }
        if (!m_file.close()) {
            error = GetLastError();
            return false;
        }
        return true;
    }
    void keep() { m_kept = true; }

private:
    FileHandle m_file;
    std::string m_path;
    DWORD m_error = 0;
    bool m_kept = false;
};

// Both writers' sink: the host's own and the kept file's, which writes an opened
// drawing back into the form of its file.
class FileSink : public DxfSink, public DrawingFileSink {
public:
    explicit FileSink(HANDLE file) : m_file(file) {}
    bool write(const char* data, size_t size) override {
        DWORD written = 0;
        if (!WriteFile(m_file, data, static_cast<DWORD>(size), &written, nullptr)) {
            m_error = GetLastError();
            return false;
        }
        if (written != size) {
            // A short write without an error: the medium took no more.
            m_error = ERROR_DISK_FULL;
            return false;
        }
        return true;
    }
    DWORD error() const { return m_error; }

private:
    HANDLE m_file;
    DWORD m_error = 0;
};

bool fail(DWORD error) {
    lastError() = saveFailureReason(error);
    return false;
}

// The ANSI file functions take a full path of fewer than MAX_PATH characters with
// no part over 255; past that they fail with reasons that name no length (a
// missing folder, say), so the length is checked first.
bool nameTooLong(const char* path) {
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(path, MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH) {
        return true;
    }
    size_t part = 0;
    for (const char* c = full; *c; ++c) {
        part = (*c == '\\' || *c == '/') ? 0 : part + 1;
        if (part > 255) {
            return true;
        }
    }
    return false;
}

bool saveInto(const char* path) {
    if (namesDevice(path)) {
        return fail(kSaveErrorDeviceName);
    }
    if (nameTooLong(path)) {
        return fail(ERROR_FILENAME_EXCED_RANGE);
    }
    PartialFile partial(path);
    if (!partial.valid()) {
        return fail(partial.openError());
    }
    FileSink sink(partial.handle());
    const AcDbDatabase& drawing = *workingDrawing();
    const KeptDrawingFile* kept = HostSide::impl(drawing).kept.get();
    bool written = kept && kept->lackedOnSave().empty() ? kept->writeBack(drawing, sink)
                                                        : writeDrawingDxf(sink);
    if (!written) {
        return fail(sink.error());
    }
    DWORD error = 0;
    if (!partial.complete(error)) {
        return fail(error);
    }
    if (!MoveFileExA(partial.path().c_str(), path,
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return fail(GetLastError());
    }
    partial.keep();
    return true;
}
} // namespace

bool hostSaveDrawingDxf(const char* path) {
    lastError().clear();
    if (!path || !*path) {
        lastError() = "kein Dateiname";
        return false;
    }
    try {
        // What is saved is no longer a change that would be lost.
        bool saved = saveInto(path);
        if (saved) {
            markDrawingUnchanged(*workingDrawing());
        }
        return saved;
    } catch (const std::bad_alloc&) {
        return fail(ERROR_NOT_ENOUGH_MEMORY);
    }
}

const char* hostLastSaveError() {
    return lastError().c_str();
}
