#include "dxfread/dxf_read_file.h"
#include "dxfread/dxf_document_builder.h"
#include "dxfread/dxf_group_codes.h"
#include "dxfread/dxf_input_file.h"
#include "dxfread/dxf_line_reader.h"
#include "dxfread/dxf_read_failure.h"

#include <new>
#include <string.h>

namespace {
const char kBinarySentinel[] = "AutoCAD Binary DXF";
const char kUtf8Mark[] = "\xEF\xBB\xBF";

std::string megabytes(unsigned long long bytes) {
    return std::to_string((bytes + 1024 * 1024 - 1) / (1024 * 1024)) + " MB";
}

// A DWG file starts with its release, "AC1015" and the like; a DXF with a group code.
bool isDwg(const char* data, size_t size) {
    return size >= 6 && memcmp(data, "AC1", 3) == 0 && data[3] >= '0' && data[3] <= '9';
}

bool lineFailure(DxfLineReader::Result result, const DxfLineReader& lines,
                 DxfReadFailure& failure) {
    failure.line = lines.line();
    switch (result) {
    case DxfLineReader::Result::TooLong:
        failure.what = "Zeile von h\xf6"
                       "chstens " +
                       std::to_string(kDxfLineLimit) +
                       " Zeichen erwartet, eine l\xe4ngere gefunden";
        break;
    case DxfLineReader::Result::NulByte:
        failure.what = "Textzeile erwartet, ein Nullbyte gefunden (keine DXF-Textdatei)";
        break;
    default:
        failure.line = 0;
        failure.what = "Die Datei kann nicht gelesen werden";
        break;
    }
    return false;
}

// The file's groups into the document, up to its "EOF".
bool readGroups(DxfInputFile& file, DxfDocumentBuilder& builder, DxfReadFailure& failure) {
    DxfGroupStore& groups = builder.groups();
    DxfLineReader lines(file);
    const char* start = nullptr;
    size_t startSize = 0;
    if (!lines.peek(start, startSize)) {
        failure.what = "Die Datei kann nicht gelesen werden";
        return false;
    }
    if (startSize >= sizeof kBinarySentinel - 1 &&
        memcmp(start, kBinarySentinel, sizeof kBinarySentinel - 1) == 0) {
        failure.what = "Bin\xe4res DXF wird nicht gelesen, nur DXF als Text (ASCII)";
        return false;
    }
    if (isDwg(start, startSize)) {
        failure.what = "Das ist eine DWG-Datei, gelesen wird DXF";
        return false;
    }
    bool first = true;
    for (;;) {
        const char* line = nullptr;
        size_t size = 0;
        DxfLineReader::Result result = lines.next(line, size);
        if (result == DxfLineReader::Result::End) {
            return builder.finish(lines.line(), failure);
        }
        if (result != DxfLineReader::Result::Line) {
            return lineFailure(result, lines, failure);
        }
        if (first && size >= 3 && memcmp(line, kUtf8Mark, 3) == 0) {
            line += 3;
            size -= 3;
        }
        first = false;
        int code = 0;
        if (!parseDxfGroupCode(line, size, code)) {
            failure.line = lines.line();
            failure.what = "Gruppencode erwartet, " + dxfQuoted(line, size) + " gefunden";
            return false;
        }
        result = lines.next(line, size);
        if (result == DxfLineReader::Result::End) {
            failure.line = lines.line() + 1;
            failure.what =
                "Wert zu Gruppencode " + std::to_string(code) + " erwartet, Dateiende gefunden";
            return false;
        }
        if (result != DxfLineReader::Result::Line) {
            return lineFailure(result, lines, failure);
        }
        // The line is held with a NUL after it once stored; its kind is checked there.
        const uint32_t index = groups.size();
        groups.add(code, line, size);
        const DxfGroup& group = groups[index];
        const DxfDocumentBuilder::Judgement judgement = builder.judgement();
        DxfValueType type = dxfValueType(code);
        if (judgement != DxfDocumentBuilder::Judgement::Strict) {
            type = dxfHeaderValueType(type);
        }
        if (judgement != DxfDocumentBuilder::Judgement::None &&
            !dxfValueFits(type, group.text, group.size)) {
            failure.line = lines.line();
            failure.what = std::string(dxfValueTypeName(type)) + " zu Gruppencode " +
                           std::to_string(code) + " erwartet, " +
                           dxfQuoted(group.text, group.size) + " gefunden";
            return false;
        }
        if (!builder.add(index, failure)) {
            return false;
        }
        if (builder.complete()) {
            return builder.finish(lines.line(), failure);
        }
    }
}
} // namespace

std::unique_ptr<DxfReadDocument> readDxfFile(const std::string& path, std::string& failureLine,
                                             unsigned long long largestFile) {
    DxfReadFailure failure;
    DxfInputFile file;
    switch (file.open(path)) {
    case DxfInputFile::OpenResult::Opened:
        break;
    case DxfInputFile::OpenResult::Missing:
        failure.what = "Die Datei gibt es nicht";
        failureLine = dxfReadFailureLine(path, failure);
        return nullptr;
    case DxfInputFile::OpenResult::Folder:
        failure.what = "Das ist ein Ordner, keine Datei";
        failureLine = dxfReadFailureLine(path, failure);
        return nullptr;
    case DxfInputFile::OpenResult::Refused:
        failure.what = "Die Datei kann nicht gelesen werden";
        failureLine = dxfReadFailureLine(path, failure);
        return nullptr;
    }
    unsigned long long size = 0;
    if (!file.size(size)) {
        failure.what = "Die Datei kann nicht gelesen werden";
    } else if (size == 0) {
        failure.what = "Die Datei ist leer";
    } else if (size > largestFile) {
        failure.what = "Die Datei ist zu gro\xdf f\xfcr den Speicher (" + megabytes(size) +
                       ", gelesen werden bis zu " + megabytes(largestFile) + ")";
    }
    if (!failure.what.empty()) {
        failureLine = dxfReadFailureLine(path, failure);
        return nullptr;
    }
    try {
        std::unique_ptr<DxfReadDocument> document(new DxfReadDocument);
        DxfDocumentBuilder builder(*document);
        if (!readGroups(file, builder, failure)) {
            failureLine = dxfReadFailureLine(path, failure);
            return nullptr;
        }
        failureLine.clear();
        return document;
    } catch (const std::bad_alloc&) {
        failure.line = 0;
        failure.what = "Die Datei ist zu gro\xdf f\xfcr den Speicher";
        failureLine = dxfReadFailureLine(path, failure);
        return nullptr;
    }
}
