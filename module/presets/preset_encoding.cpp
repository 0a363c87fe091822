/*
 * Finds the encoding of a preset file from its bytes and converts text between UTF-8, UTF-16 and
 * the host's code page. Code page conversions pass through Convert, which is lenient;
 * Utf8FromUtf16File instead proves its result by converting back. InHostCodePage joins both halves
 * for a single value and converts it only when value and file both turn out to be UTF-8 without a
 * mark.
 */
#include "presets/preset_encoding.h"

#include <utility>
#include <windows.h>

#include "presets/preset_file_handle.h"

namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";

bool IsValidUtf8(const std::string& bytes) {
    if (bytes.empty()) {
        return true;
    }
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()),
                               nullptr, 0) > 0;
}

std::string Convert(const std::string& text, UINT from, UINT to) {
    if (text.empty()) {
        return text;
    }
    // Windows converts between two byte encodings by way of UTF-16; each call is made once to
    // measure and once to fill.
    const int wideLength = MultiByteToWideChar(from, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(size_t(wideLength), L'\0');
    if (wideLength <= 0 ||
        !MultiByteToWideChar(from, 0, text.data(), int(text.size()), &wide[0], wideLength)) {
        return std::string();
    }
    const int length =
        WideCharToMultiByte(to, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string result(size_t(length > 0 ? length : 0), '\0');
    if (length > 0) {
        WideCharToMultiByte(to, 0, wide.data(), wideLength, &result[0], length, nullptr, nullptr);
    }
    return result;
}

} // namespace

PresetEncoding EncodingOfBytes(const std::string& bytes) {
    if (bytes.compare(0, 3, kUtf8Mark) == 0) {
        return PresetEncoding::kUtf8WithMark;
    }
    // Plain ASCII reads alike in both encodings and counts as code page. A lone byte FC is no
    // valid UTF-8 and does too, while C3 BC gives kUtf8.
    if (HasHighBytes(bytes) && IsValidUtf8(bytes)) {
        return PresetEncoding::kUtf8;
    }
    return PresetEncoding::kCodePage;
}

namespace {

std::string Swapped(const std::string& bytes) {
    std::string swapped = bytes;
    for (size_t i = 0; i + 1 < swapped.size(); i += 2) {
        std::swap(swapped[i], swapped[i + 1]);
    }
    return swapped;
}

bool Utf8FromWide(const wchar_t* wide, int length, std::string* utf8) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    utf8->assign(size_t(size > 0 ? size : 0), '\0');
    // The system call reports 0 for an empty input, which is no failure here: a file may hold its
    // mark alone.
    return length == 0 || (size > 0 && WideCharToMultiByte(CP_UTF8, 0, wide, length, &(*utf8)[0],
                                                           size, nullptr, nullptr));
}

} // namespace

bool Utf8FromUtf16File(const std::string& bytes, std::string* utf8, bool* bigEndian) {
    if (bytes.size() < 2 || bytes.size() % 2 != 0) {
        return false;
    }
    *bigEndian = bytes.compare(0, 2, "\xFE\xFF") == 0;
    if (!*bigEndian && bytes.compare(0, 2, "\xFF\xFE") != 0) {
        return false;
    }
    const std::string little = *bigEndian ? Swapped(bytes) : bytes;
    // After the swap the mark is FF FE in either order; stepping over it leaves size / 2 - 1
    // units, 2 for a file of 6 bytes.
    const wchar_t* wide = reinterpret_cast<const wchar_t*>(little.data()) + 1;
    std::string text;
    if (!Utf8FromWide(wide, int(little.size() / 2 - 1), &text)) {
        return false;
    }
    *utf8 = "\xEF\xBB\xBF" + text;
    // An unpaired surrogate, for one, has no UTF-8 form and does not come back. Both outputs may
    // be set by then, so they count only when the result is true.
    std::string again;
    return Utf16FileFromUtf8(*utf8, *bigEndian, &again) && again == bytes;
}

bool Utf16FileFromUtf8(const std::string& utf8, bool bigEndian, std::string* bytes) {
    if (utf8.compare(0, 3, "\xEF\xBB\xBF") != 0) {
        return false;
    }
    const std::string text = utf8.substr(3);
    const int length = text.empty()
                           ? 0
                           : MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                                 int(text.size()), nullptr, 0);
    if (!text.empty() && length <= 0) {
        return false;
    }
    std::wstring wide(size_t(length), L'\0');
    if (length > 0) {
        MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), &wide[0], length);
    }
    // Assembled as little-endian, the order of wchar_t on Windows; swapping all of it turns the
    // mark into FE FF too.
    std::string little = "\xFF\xFE";
    little.append(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
    *bytes = bigEndian ? Swapped(little) : little;
    return true;
}

std::string CodePageFromUtf8(const std::string& utf8) {
    return Convert(utf8, CP_UTF8, CP_ACP);
}

std::string Utf8FromCodePage(const std::string& text) {
    return Convert(text, CP_ACP, CP_UTF8);
}

bool HasHighBytes(const std::string& text) {
    for (char c : text) {
        // char may be signed, which would make bytes from 0x80 on negative.
        if ((unsigned char)c >= 0x80) {
            return true;
        }
    }
    return false;
}

bool ReadFileBytes(const std::string& path, std::string* bytes) {
    UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid() && ReadAllBytes(file.get(), bytes);
}

namespace {

// A value that is no valid UTF-8 cannot come from a valid UTF-8 file: an umlaut of
// the code page costs no look at the file.
bool MayBeUtf8Value(const std::string& value) {
    return HasHighBytes(value) && IsValidUtf8(value);
}

} // namespace

std::string InHostCodePage(const std::string& path, const std::string& value) {
    if (!MayBeUtf8Value(value)) {
        return value;
    }
    std::string bytes;
    // Without its bytes the file's encoding stays unknown, so the value goes back as it came.
    if (!ReadFileBytes(path, &bytes)) {
        return value;
    }
    return InHostCodePage(EncodingOfBytes(bytes), value);
}

std::string InHostCodePage(PresetEncoding fileEncoding, const std::string& value) {
    // With a mark the profile read has decoded the value already, and a second conversion could
    // garble it. Without one, bytes C3 BC become FC on a Windows-1252 system.
    if (fileEncoding != PresetEncoding::kUtf8 || !MayBeUtf8Value(value)) {
        return value;
    }
    return CodePageFromUtf8(value);
}
