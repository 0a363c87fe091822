#include "dxfread/dxf_read_file.h"
#include "dxfread/dxf_binary_lines_ahead.h"
#include "dxfread/dxf_binary_reader.h"
#include "dxfread/dxf_document_builder.h"
#include "dxfread/dxf_group_codes.h"
#include "dxfread/dxf_input_file.h"
#include "dxfread/dxf_line_reader.h"
#include "dxfread/dxf_read_failure.h"

#include <new>
#include <string.h>

namespace {
const char kUtf8Mark[] = "\xEF\xBB\xBF";

std::string megabytes(unsigned long long bytes) {
    // Rounded up, so 1 byte shows as 1 MB and 1048577 bytes as 2 MB.
    return std::to_string((bytes + 1024 * 1024 - 1) / (1024 * 1024)) + " MB";
}

// A DWG file starts with its release, "AC1015" and the like; a DXF with a group code.
bool isDwg(const char* data, size_t size) {
    return size >= 6 && memcmp(data, "AC1", 3) == 0 && data[3] >= '0' && data[3] <= '9';
}

// A binary file's line is one of its values: only a text can be too long.
bool lineFailure(DxfLineReader::Result result, unsigned long line, bool binary,
                 DxfReadFailure& failure) {
    failure.line = line;
    switch (result) {
    case DxfLineReader::Result::TooLong:
        failure.what = std::string(binary ? "Text" : "Zeile") +
                       " von h\xf6"
                       "chstens " +
                       std::to_string(kDxfLineLimit) +
                       (binary ? " Zeichen erwartet, einen l\xe4ngeren gefunden"
                               : " Zeichen erwartet, eine l\xe4ngere gefunden");
        break;
    case DxfLineReader::Result::NulByte:
        failure.what = "Textzeile erwartet, ein Nullbyte gefunden (keine DXF-Textdatei)";
        break;
    case DxfLineReader::Result::LineBreak:
        failure.what = "Text ohne Zeilenumbruch erwartet, einen mit Zeilenumbruch gefunden";
        break;
    default:
        failure.line = 0;
        failure.what = "Die Datei kann nicht gelesen werden";
        break;
    }
    return false;
}

// The code of a code line; a binary file's is a number already.
bool groupCode(const DxfLineReader&, const char* line, size_t size, int& code) {
    return parseDxfGroupCode(line, size, code);
}

bool groupCode(const DxfBinaryLinesAhead& lines, const char*, size_t, int& code) {
    code = lines.code();
    return code <= kDxfLastGroupCode;
}

// The code line as the failure quotes it.
std::string codeText(const DxfLineReader&, const char* line, size_t size) {
    return dxfQuoted(line, size);
}

std::string codeText(const DxfBinaryLinesAhead& lines, const char*, size_t) {
    const std::string text = std::to_string(lines.code());
    return dxfQuoted(text.data(), text.size());
}

// Whether the value is a number of the plainest form, as nearly every number of a
// file is written: a sign, up to 4 digits for a whole number, up to 24 digits and
// one point for a real, nothing else. Such a value fits its kind without the full
// check (dxfValueFits), which decides every other value.
inline bool isPlainNumber(DxfValueType type, const char* value, size_t size) {
    size_t at = size > 0 && value[0] == '-' ? 1 : 0;
    if (at == size) {
        return false;
    }
    if (type == DxfValueType::Double) {
        if (size > 24) {
            return false;
        }
        bool point = false;
        size_t digits = 0;
        for (; at < size; ++at) {
            const char c = value[at];
            if (c >= '0' && c <= '9') {
                ++digits;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                return false;
            }
        }
        return digits > 0;
    }
    if (type == DxfValueType::Int16 || type == DxfValueType::Int32 || type == DxfValueType::Int64) {
        if (size - at > 4) {
            return false;
        }
        for (; at < size; ++at) {
            if (value[at] < '0' || value[at] > '9') {
                return false;
            }
        }
        return true;
    }
    return type == DxfValueType::String || type == DxfValueType::Reference;
}

// Whether a value line needs no check of its kind: a binary file's numbers are
// numbers already.
bool knownToFit(const DxfLineReader&) {
    return false;
}

bool knownToFit(const DxfBinaryLinesAhead& lines) {
    return lines.valueFits();
}

// The file's groups into the document, up to its "EOF", from the lines of an ASCII
// file or those a binary one gives (dxf_binary_reader.h).
template <class Lines>
bool readGroups(Lines& lines, bool binary, DxfDocumentBuilder& builder, DxfReadFailure& failure) {
    DxfGroupStore& groups = builder.groups();
    bool first = true;
    for (;;) {
        const char* line = nullptr;
        size_t size = 0;
        DxfLineReader::Result result = lines.next(line, size);
        if (result == DxfLineReader::Result::End) {
            return builder.finish(lines.line(), failure);
        }
        if (result != DxfLineReader::Result::Line) {
            return lineFailure(result, lines.line(), binary, failure);
        }
        if (first && size >= 3 && memcmp(line, kUtf8Mark, 3) == 0) {
            line += 3;
            size -= 3;
        }
        first = false;
        int code = 0;
        if (!groupCode(lines, line, size, code)) {
            failure.line = lines.line();
            failure.what = "Gruppencode erwartet, " + codeText(lines, line, size) + " gefunden";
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
            return lineFailure(result, lines.line(), binary, failure);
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
        if (judgement != DxfDocumentBuilder::Judgement::None && !knownToFit(lines) &&
            !isPlainNumber(type, group.text, group.size) &&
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

// A binary file is read as the lines it gives; where reading stopped is told as
// the byte there, found by reading the file again up to that line.
bool readBinaryGroups(DxfInputFile& file, DxfDocumentBuilder& builder, DxfReadFailure& failure) {
    builder.readingBinary();
    bool read = false;
    {
        DxfBinaryLinesAhead lines(file);
        read = readGroups(lines, true, builder, failure);
    }
    if (!read && failure.line > 0) {
        failure.line = (unsigned long)dxfBinaryOffsetOfLine(file, failure.line);
        failure.inBytes = true;
    }
    return read;
}

class DxfListenerRelease {
public:
    DxfListenerRelease(DxfEntityListener* listener,
                       const std::unique_ptr<DxfReadDocument>& document)
        : m_listener(listener), m_document(document) {}
    DxfListenerRelease(const DxfListenerRelease&) = delete;
    DxfListenerRelease& operator=(const DxfListenerRelease&) = delete;
    ~DxfListenerRelease() {
        if (m_listener && m_document) {
            m_listener->documentEnds();
        }
    }

private:
    DxfEntityListener* m_listener;
    const std::unique_ptr<DxfReadDocument>& m_document;
};

// The file's groups, read as its first bytes say: as text or as binary DXF.
bool readFileGroups(DxfInputFile& file, DxfDocumentBuilder& builder, DxfReadFailure& failure) {
    const char* start = nullptr;
    size_t startSize = 0;
    {
        DxfLineReader lines(file);
        if (!lines.peek(start, startSize)) {
            failure.what = "Die Datei kann nicht gelesen werden";
            return false;
        }
        if (isDwg(start, startSize)) {
            failure.what = "Das ist eine DWG-Datei, gelesen wird DXF";
            return false;
        }
        if (!isDxfBinarySentinel(start, startSize)) {
            return readGroups(lines, false, builder, failure);
        }
    }
    if (!file.rewind()) {
        failure.what = "Die Datei kann nicht gelesen werden";
        return false;
    }
    return readBinaryGroups(file, builder, failure);
}
} // namespace

std::unique_ptr<DxfReadDocument> readDxfFile(const std::string& path, std::string& failureLine,
                                             unsigned long long largestFile,
                                             DxfEntityListener* listener) {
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
        // A document that is not handed out ends here, once the listener is done with it.
        DxfListenerRelease release(listener, document);
        DxfDocumentBuilder builder(*document, listener);
        if (!readFileGroups(file, builder, failure)) {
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
