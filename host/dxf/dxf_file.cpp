#include "inspect/dxf_api.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_changes.h"
#include "drawing/working_drawing.h"
#include "drawing/host_side.h"
#include "hostapi/cmdline.h"
#include "dxf/device_names.h"
#include "dxf/drawing_backup.h"
#include "dxf/dxf_drawing.h"
#include "dxf/file_handle.h"
#include "dxf/partial_file.h"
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
    DrawingBackup backup(path);
    if (!partial.replace(path, error)) {
        return fail(error);
    }
    if (!backup.place(error)) {
        acutPrintf("\nOhne Sicherungskopie gespeichert: \"%s\" kann nicht angelegt werden: %s.",
                   backupNameOf(path).c_str(), saveFailureReason(error).c_str());
    }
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
