#include "presets/preset_lines.h"

#include "presets/profile_line.h"
#include "presets/profile_text.h"

namespace {

const size_t kNone = std::string::npos;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The line ending the file uses first; a file without one gets the system's.
std::string LineEndOf(const std::string& bytes) {
    const size_t at = bytes.find_first_of("\r\n");
    if (at == kNone) {
        return "\r\n";
    }
    if (bytes[at] == '\r') {
        // Looks one byte past the carriage return, so "a\r\nb" gives the pair and "a\rb" the
        // single character.
        return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? "\r\n" : "\r";
    }
    return "\n";
}

} // namespace

// The encoding and the line ending are worked out from m_bytes, not from the moved parameter; this
// relies on m_bytes being declared before them.
PresetLines::PresetLines(std::string bytes)
    : m_bytes(std::move(bytes)), m_encoding(EncodingOfBytes(m_bytes)),
      m_lineEnd(LineEndOf(m_bytes)) {
    Parse();
}

std::string PresetLines::Decoded(const std::string& text) const {
    return m_encoding == PresetEncoding::kCodePage ? text : CodePageFromUtf8(text);
}

std::string PresetLines::Encoded(const std::string& text) const {
    return m_encoding == PresetEncoding::kCodePage ? text : Utf8FromCodePage(text);
}

void PresetLines::Parse() {
    m_lines.clear();
    size_t at = m_encoding == PresetEncoding::kUtf8WithMark ? 3 : 0;
    const char* const bytes = m_bytes.data();
    while (at < m_bytes.size()) {
        Line line = {at, at, at, false, std::string(), kNone};
        line.end = ProfileLineEnd(bytes, at, m_bytes.size(), &line.next);
        at = line.next;
        const ProfileLine read = ReadProfileLine(bytes, line.start, line.end);
        if (read.kind != ProfileLine::kBlank) {
            line.header = read.kind == ProfileLine::kHeader;
            line.name =
                Decoded(UpToNul(m_bytes.substr(read.nameStart, read.nameEnd - read.nameStart)));
            line.valueStart = read.valueStart;
        }
        m_lines.push_back(line);
    }
}

size_t PresetLines::FindSection(const char* section) const {
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].header && SameProfileName(m_lines[i].name, section)) {
            return i;
        }
    }
    return kNone;
}

size_t PresetLines::FindKey(size_t header, const char* key) const {
    // The scan ends at the next header, so a key under a second section of the same name is not
    // found.
    for (size_t i = header + 1; i < m_lines.size() && !m_lines[i].header; ++i) {
        if (m_lines[i].start != m_lines[i].end && !m_lines[i].name.empty() &&
            SameProfileName(m_lines[i].name, key)) {
            return i;
        }
    }
    return kNone;
}

std::string PresetLines::Reading(const char* section, const char* key) const {
    const size_t header = FindSection(section);
    const size_t found = header == kNone ? kNone : FindKey(header, key);
    if (found == kNone || m_lines[found].valueStart == kNone) {
        return std::string();
    }
    const Line& line = m_lines[found];
    return ProfileValueOf(Decoded(m_bytes.substr(line.valueStart, line.end - line.valueStart)));
}

void PresetLines::Insert(size_t at, const std::string& text) {
    m_bytes.insert(at, text);
}

bool PresetLines::Set(const char* section, const char* key, const std::string& value) {
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    if (value.find_first_of(std::string("\r\n\0", 3)) != kNone) {
        return false;
    }
    const std::string stored = Encoded(value);
    const size_t header = FindSection(section);
    if (header == kNone) {
        std::string text;
        // Without this a last line that has no ending would run together with the new header.
        if (!m_bytes.empty() && !IsLineEnd(m_bytes.back())) {
            text += m_lineEnd;
        }
        text += "[" + std::string(section) + "]" + m_lineEnd + key + "=" + stored + m_lineEnd;
        Insert(m_bytes.size(), text);
        Parse();
        return true;
    }
    const size_t found = FindKey(header, key);
    if (found != kNone) {
        const Line& line = m_lines[found];
        // Compared as a read would give both, so a difference that reading drops causes no write.
        if (line.valueStart != kNone && Reading(section, key) == ProfileValueOf(value)) {
            return true;
        }
        // A line without an equals sign has no value to replace: the sign and the value go in at
        // its end, so "Layername" becomes "Layername=0".
        const size_t from = line.valueStart != kNone ? line.valueStart : line.end;
        m_bytes.replace(from, line.end - from, (line.valueStart != kNone ? "" : "=") + stored);
        Parse();
        return true;
    }
    // After the section's last line that holds anything, so that blank lines before
    // the next section stay where they are.
    size_t last = header;
    for (size_t i = header + 1; i < m_lines.size() && !m_lines[i].header; ++i) {
        if (m_lines[i].start != m_lines[i].end &&
            (!m_lines[i].name.empty() || m_lines[i].valueStart != kNone)) {
            last = i;
        }
    }
    std::string text = std::string(key) + "=" + stored + m_lineEnd;
    // next equals end just when the file stops without a line ending; one goes in first to keep
    // the new key off that line.
    if (m_lines[last].next == m_lines[last].end) {
        text = m_lineEnd + text;
    }
    Insert(m_lines[last].next, text);
    Parse();
    return true;
}
