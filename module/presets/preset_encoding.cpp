#include "presets/preset_encoding.h"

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
    if (HasHighBytes(bytes) && IsValidUtf8(bytes)) {
        return PresetEncoding::kUtf8;
    }
    return PresetEncoding::kCodePage;
}

std::string CodePageFromUtf8(const std::string& utf8) {
    return Convert(utf8, CP_UTF8, CP_ACP);
}

std::string Utf8FromCodePage(const std::string& text) {
    return Convert(text, CP_ACP, CP_UTF8);
}

bool HasHighBytes(const std::string& text) {
    for (char c : text) {
        if ((unsigned char)c >= 0x80) {
            return true;
        }
    }
    return false;
}

bool ReadFileBytes(const std::string& path, std::string* bytes) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid() && ReadAllBytes(file.get(), bytes);
}

std::string InHostCodePage(const std::string& path, const std::string& value) {
    if (!HasHighBytes(value)) {
        return value;
    }
    std::string bytes;
    if (!ReadFileBytes(path, &bytes) || EncodingOfBytes(bytes) != PresetEncoding::kUtf8) {
        return value;
    }
    return CodePageFromUtf8(value);
}
