#include "dxf/drawing_save.h"
#include "core/text_format.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_changes.h"
#include "drawing/drawing_name.h"
#include "drawing/host_side.h"
#include "drawing/kept_drawing_file.h"
#include "drawing/working_drawing.h"
#include "dxf/device_names.h"
#include "dxf/drawing_backup.h"
#include "dxf/dxf_drawing.h"
#include "dxf/dxf_written_count.h"
#include "dxf/file_identity.h"
#include "dxf/partial_file.h"
#include "dxf/save_failure.h"
#include "hostapi/cmdline.h"

#include <memory>
#include <string>
#include <windows.h>

std::string extensionOf(const std::string& name) {
    size_t slash = name.find_last_of("\\/");
    size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return std::string();
    }
    return name.substr(dot);
}

namespace {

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

DrawingSaveResult failed(DWORD error, std::string& why) {
    why = saveFailureReason(error);
    return DrawingSaveResult::kFailed;
}

// The writers take the working drawing; another one is lent as it for the write.
DrawingSaveResult writeInto(AcDbDatabase& drawing, const std::string& path, std::string& why,
                            DrawingWritten& counts) {
    if (nameTooLong(path.c_str())) {
        return failed(ERROR_FILENAME_EXCED_RANGE, why);
    }
    PartialFile partial(path);
    if (!partial.valid()) {
        return failed(partial.openError(), why);
    }
    FileSink sink(partial.handle());
    std::unique_ptr<WorkingDrawingLent> lent;
    if (&drawing != workingDrawing()) {
        lent.reset(new WorkingDrawingLent(drawing));
    }
    const KeptDrawingFile* kept = HostSide::impl(drawing).kept.get();
    bool written = false;
    if (kept) {
        written = kept->writeBack(drawing, sink, counts);
    } else {
        DxfWrittenCount counted(sink);
        written = writeDrawingDxf(counted);
        counts = counted.written();
    }
    lent.reset();
    if (!written) {
        return failed(sink.error(), why);
    }
    DWORD error = 0;
    DrawingBackup backup(path);
    if (!partial.replace(path, error)) {
        return failed(error, why);
    }
    if (!backup.place(error)) {
        acutPrintf("\nOhne Sicherungskopie gespeichert: \"%s\" kann nicht angelegt werden: %s.",
                   backupNameOf(path).c_str(), saveFailureReason(error).c_str());
    }
    return DrawingSaveResult::kSaved;
}
} // namespace

std::string drawingSaveRefusal(const AcDbDatabase& drawing, const std::string& name) {
    std::string extension = extensionOf(name);
    if (!extension.empty() && lstrcmpiA(extension.c_str(), ".dxf") != 0) {
        return formatText("Nur DXF-Dateien (.dxf) k\xf6nnen gespeichert werden: \"%s\"",
                          name.c_str());
    }
    // Before the question whether to replace it: the system shows a device as a
    // file that is there.
    if (namesDevice(name)) {
        return formatText("Datei \"%s\" kann nicht geschrieben werden: %s.", name.c_str(),
                          saveFailureReason(kSaveErrorDeviceName).c_str());
    }
    DWORD attributes = GetFileAttributesA(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return formatText("\"%s\" ist ein Ordner.", name.c_str());
    }
    // The move into place would replace it all the same (the folder allows it) and
    // leave a file that can be written. The drawing is named as DWGNAME names it.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        return formatText("Zeichnung \"%s\" ist schreibgesch\xfctzt: unter einem anderen "
                          "Namen speichern.",
                          name.substr(name.find_last_of("\\/:") + 1).c_str());
    }
    return drawingSaveLoss(drawing);
}

std::string drawingSaveLoss(const AcDbDatabase& drawing) {
    // Written as the host models it, the file would lose what the host does not
    // model, and turning that into other entities would change the drawing.
    const HostSide::DatabaseImpl& impl = HostSide::impl(drawing);
    const std::string lacked = impl.kept ? impl.kept->lackedOnSave() : std::string();
    if (!lacked.empty()) {
        return formatText("Nicht gespeichert: %s gingen verloren.", lacked.c_str());
    }
    return std::string();
}

DrawingSaveResult saveDrawingFile(AcDbDatabase& drawing, const std::string& name, SavedFile file,
                                  std::string& why, DrawingWritten* written) {
    why.clear();
    DrawingWritten counts;
    if (name.empty()) {
        why = "kein Dateiname";
        return DrawingSaveResult::kFailed;
    }
    // A device's name is a write that cannot be done, told in the words of a failed one.
    if (namesDevice(name)) {
        return failed(kSaveErrorDeviceName, why);
    }
    why = drawingSaveRefusal(drawing, name);
    if (!why.empty()) {
        return DrawingSaveResult::kRefused;
    }
    const DrawingSaveResult result = writeInto(drawing, name, why, counts);
    if (result != DrawingSaveResult::kSaved) {
        return result;
    }
    if (written) {
        *written = counts;
    }
    if (file == SavedFile::kNowItsFile) {
        nameDrawing(drawing, name);
    }
    // What is saved into the drawing's own file is no longer a change that would be lost.
    const std::string& own = HostSide::impl(drawing).path;
    if (file != SavedFile::kCopy || (!own.empty() && namesSameFile(name, own))) {
        markDrawingUnchanged(drawing);
    }
    return result;
}
