#include "presets/preset_file_sections.h"

#include "presets/preset_encoding.h"
#include "presets/profile_line.h"
#include "presets/profile_text.h"

#include <string.h>
#include <windows.h>

namespace {

// Far below the size at which a section read would come back cut: larger files are
// read section by section, as before.
const size_t kLargestFile = size_t(1) << 22;

std::wstring Widened(const char* bytes, size_t size, UINT codePage) {
    std::wstring wide;
    if (size == 0) {
        return wide;
    }
    const int length = MultiByteToWideChar(codePage, 0, bytes, int(size), nullptr, 0);
    if (length > 0) {
        wide.resize(size_t(length));
        MultiByteToWideChar(codePage, 0, bytes, int(size), &wide[0], length);
    }
    return wide;
}

// The file's text as the profile read decodes it: by its byte order mark, else in
// the host's code page. False for what it would decode in a way of its own.
bool ProfileText(const std::string& bytes, std::wstring* text) {
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        *text = Widened(bytes.data() + 3, bytes.size() - 3, CP_UTF8);
        return true;
    }
    const bool little = bytes.compare(0, 2, "\xFF\xFE") == 0;
    if (little || bytes.compare(0, 2, "\xFE\xFF") == 0) {
        if (bytes.size() % 2 != 0) {
            return false;
        }
        text->clear();
        for (size_t i = 2; i < bytes.size(); i += 2) {
            const unsigned char a = (unsigned char)bytes[i], b = (unsigned char)bytes[i + 1];
            text->push_back(wchar_t(little ? a | (b << 8) : (a << 8) | b));
        }
        return true;
    }
    *text = Widened(bytes.data(), bytes.size(), CP_ACP);
    return true;
}

// Up to the first NUL: the profile read copies names and values as C strings.
std::wstring UpToNulWide(const std::wstring& text) {
    return text.substr(0, text.find(L'\0'));
}

std::string Narrowed(const std::wstring& wide) {
    std::string text;
    if (wide.empty()) {
        return text;
    }
    const int length =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    if (length > 0) {
        text.resize(size_t(length));
        WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), &text[0], length, nullptr,
                            nullptr);
    }
    return text;
}

} // namespace

PresetFileSections::PresetFileSections(const std::string& path) : m_path(path) {
    std::string bytes;
    *this = PresetFileSections(path, ReadFileBytes(path, &bytes) ? &bytes : nullptr);
}

PresetFileSections::PresetFileSections(const std::string& path, const std::string* read)
    : m_path(path) {
    std::wstring text;
    if (!read || read->size() > kLargestFile || !ProfileText(*read, &text)) {
        return;
    }
    const std::string& bytes = *read;
    m_read = true;
    m_fileUtf8 = EncodingOfBytes(bytes) == PresetEncoding::kUtf8;
    Parse(text);
}

void PresetFileSections::Parse(const std::wstring& text) {
    // Lines before the first section header belong to a section without a name,
    // which no read of a named section finds.
    m_sections.push_back({std::wstring(), {}});
    const wchar_t* const chars = text.data();
    // Whether the section's last line kept had a name; a name that begins with a
    // NUL counts as none, as the profile read sees it as a C string.
    bool previousNamed = true;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const size_t end = ProfileLineEnd(chars, start, text.size(), &at);
        const ProfileLine line = ReadProfileLine(chars, start, end);
        if (line.kind == ProfileLine::kBlank) {
            continue;
        }
        const std::wstring name(chars + line.nameStart, chars + line.nameEnd);
        if (line.kind == ProfileLine::kHeader) {
            m_sections.push_back({name, {}});
            previousNamed = true;
            continue;
        }
        // Of several lines in a row whose name is empty, only the first is kept.
        if (name.empty() && !previousNamed) {
            continue;
        }
        const std::wstring value =
            line.HasValue() && line.valueStart < line.contentEnd
                ? std::wstring(chars + line.valueStart, chars + line.contentEnd)
                : std::wstring();
        m_sections.back().lines.push_back({name, value, line.HasValue()});
        previousNamed = !name.empty() && name[0] != L'\0';
    }
}

PresetSection PresetFileSections::Section(const char* section) const {
    if (!m_read) {
        return ReadPresetSection(m_path, section);
    }
    for (const Section_& candidate : m_sections) {
        if (candidate.name.empty() || !SameProfileName(Narrowed(candidate.name), section)) {
            continue;
        }
        std::wstring wide;
        for (const Line& line : candidate.lines) {
            const wchar_t first = line.name.empty() ? L'\0' : line.name[0];
            if ((first == L'\0' && !line.hasValue) || first == L';') {
                continue;
            }
            wide += UpToNulWide(line.name);
            if (line.hasValue) {
                wide += L'=';
                wide += UpToNulWide(line.value);
            }
            wide += L'\0';
        }
        wide += L'\0';
        const std::string lines = Narrowed(wide);
        const PresetEncoding encoding =
            m_fileUtf8 ? PresetEncoding::kUtf8 : PresetEncoding::kCodePage;
        return PresetSectionOfLines(
            std::vector<char>(lines.begin(), lines.end()),
            [&](const std::string& value) { return InHostCodePage(encoding, value); });
    }
    // As the profile read gives a missing section: no lines.
    return PresetSectionOfLines(std::vector<char>(2, '\0'),
                                [](const std::string& value) { return value; });
}
