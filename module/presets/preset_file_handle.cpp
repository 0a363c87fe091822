#include "presets/preset_file_handle.h"

namespace {
// Far more than any preset file; a larger one is no preset file.
const DWORD kLargestFile = 0x10000000;
} // namespace

bool ReadAllBytes(HANDLE file, std::string* bytes) {
    LARGE_INTEGER size = {};
    LARGE_INTEGER start = {};
    if (!GetFileSizeEx(file, &size) || size.HighPart != 0 || size.LowPart > kLargestFile ||
        !SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) {
        return false;
    }
    bytes->assign(size.LowPart, '\0');
    DWORD read = 0;
    return size.LowPart == 0 ||
           (ReadFile(file, &(*bytes)[0], size.LowPart, &read, nullptr) && read == size.LowPart);
}

bool WriteAllBytes(HANDLE file, const std::string& bytes) {
    LARGE_INTEGER start = {};
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) {
        return false;
    }
    DWORD written = 0;
    if (!bytes.empty()) {
        if (!WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr)) {
            return false;
        }
        // A write cut short without an error: the disk took no more.
        if (written != bytes.size()) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
    }
    return SetEndOfFile(file) && FlushFileBuffers(file);
}
