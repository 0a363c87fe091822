// A drawing that is not open, for a plug-in: a DXF file read as OPEN reads it into
// a database of its own, and written back over its file by SAVE's own save.
#include "core/text_format.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_name.h"
#include "drawing/host_side.h"
#include "dxf/device_names.h"
#include "dxf/drawing_save.h"
#include "dxfopen/drawing_from_dxf.h"
#include "dxfread/dxf_read_file.h"
#include "inspect/dxf_api.h"

#include <string.h>
#include <string>
#include <windows.h>

namespace {

Acad::ErrorStatus failed(Acad::ErrorStatus status, const std::string& why, char* reason,
                         size_t reasonSize) {
    if (reason && reasonSize > 0) {
        const size_t length = why.size() < reasonSize - 1 ? why.size() : reasonSize - 1;
        memcpy(reason, why.data(), length);
        reason[length] = '\0';
    }
    return status;
}

} // namespace

Acad::ErrorStatus AcDbDatabase::readDxfFile(const char* fileName, AcDbDatabase*& database,
                                            char* reason, size_t reasonSize) {
    database = nullptr;
    failed(Acad::eOk, std::string(), reason, reasonSize);
    if (!fileName || !*fileName) {
        return failed(Acad::eInvalidInput, "kein Dateiname", reason, reasonSize);
    }
    // A device is no file: reading it would wait for the device.
    if (namesDevice(fileName)) {
        return failed(Acad::eInvalidInput,
                      formatText("Datei \"%s\" ist keine DXF-Datei.", fileName), reason,
                      reasonSize);
    }
    std::string failure;
    std::unique_ptr<DxfReadDocument> document = ::readDxfFile(fileName, failure);
    if (!document) {
        const DWORD attributes = GetFileAttributesA(fileName);
        return failed(attributes == INVALID_FILE_ATTRIBUTES ? Acad::eFileNotFound
                                                            : Acad::eFileAccessErr,
                      failure, reason, reasonSize);
    }
    database = drawingFromDxf(std::move(document), fullPathOf(fileName)).release();
    return Acad::eOk;
}

// Through SAVE's one save: its refusals, its partial file and its backup.
Acad::ErrorStatus AcDbDatabase::saveBack(char* reason, size_t reasonSize) {
    failed(Acad::eOk, std::string(), reason, reasonSize);
    const HostSide::DatabaseImpl& impl = HostSide::impl(*this);
    const std::string path = impl.openedFrom;
    if (path.empty() || !impl.kept) {
        return failed(Acad::eFileAccessErr, "Die Zeichnung wurde aus keiner Datei gelesen.", reason,
                      reasonSize);
    }
    std::string why;
    switch (saveDrawingFile(*this, path, SavedFile::kItsFile, why)) {
    case DrawingSaveResult::kSaved:
        return Acad::eOk;
    case DrawingSaveResult::kRefused:
        return failed(Acad::eFileAccessErr, why, reason, reasonSize);
    case DrawingSaveResult::kFailed:
        break;
    }
    return failed(Acad::eFileAccessErr,
                  formatText("Die Datei kann nicht geschrieben werden: %s.", why.c_str()), reason,
                  reasonSize);
}
