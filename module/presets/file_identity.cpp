/*
 * Answers which file a path or an open handle stands for. SameFileAt opens both names and lets
 * SameFile compare the files themselves, while IsPlainFileAt checks the handle's final path
 * against the given name. A failed system call yields false, an empty path or, in FullPath, the
 * path unchanged.
 */
#include "presets/file_identity.h"

#include "win32/unique_handle.h"

#include <vector>

namespace {

const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

std::string FullPath(const std::string& path) {
    // Without a buffer the call returns the size with the terminator, later the length without it:
    // for the 8 characters of Z:\a.ini first 9, then 8.
    const DWORD length = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    if (length == 0) {
        return path;
    }
    std::vector<char> full(length + 1, '\0');
    const DWORD got = GetFullPathNameA(path.c_str(), length + 1, full.data(), nullptr);
    // A result above length means the full path no longer fitted, for instance after the current
    // folder changed between the calls.
    return got == 0 || got > length ? path : std::string(full.data(), got);
}

bool IsFileAt(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool SameFile(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION first = {};
    BY_HANDLE_FILE_INFORMATION second = {};
    // An index is unique only within its volume, so the serial number has to match too.
    return GetFileInformationByHandle(a, &first) && GetFileInformationByHandle(b, &second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

bool SameFileAt(const std::string& a, const std::string& b) {
    // Attributes only, and folders too: nothing is read, no FIFO waits for a writer.
    const auto open = [](const std::string& path) {
        // Without FILE_FLAG_BACKUP_SEMANTICS CreateFileA opens no folder.
        return CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    };
    UniqueHandle first(open(a));
    UniqueHandle second(open(b));
    return first.valid() && second.valid() && SameFile(first.get(), second.get());
}

std::string FinalPathOf(HANDLE file) {
    // The module builds for systems older than the call, so it is looked up by name.
    typedef DWORD(WINAPI * FinalPathFunction)(HANDLE, LPSTR, DWORD, DWORD);
    const HMODULE kernel = GetModuleHandleA("kernel32.dll");
    const FinalPathFunction finalPathOf =
        kernel ? (FinalPathFunction)(void*)GetProcAddress(kernel, "GetFinalPathNameByHandleA")
               : nullptr;
    char final[MAX_PATH * 2] = {};
    const DWORD length = finalPathOf ? finalPathOf(file, final, sizeof final, 0) : 0;
    // When the buffer is too small the call returns the size it needs, so such a length comes with
    // no usable text.
    if (length == 0 || length >= sizeof final) {
        return std::string();
    }
    std::string result(final, length);
    if (result.compare(0, 8, "\\\\?\\UNC\\") == 0) {
        return "\\\\" + result.substr(8);
    }
    if (result.compare(0, 4, "\\\\?\\") == 0) {
        return result.substr(4);
    }
    return result;
}

bool IsPlainFileAt(HANDLE file, const std::string& path) {
    BY_HANDLE_FILE_INFORMATION information = {};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes &
         (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))) {
        return false;
    }
    // A link is opened through to where it leads, which then has another path.
    const std::string final = FinalPathOf(file);
    // Both sides are made full so that a relative or differently cased name still matches.
    return !final.empty() && lstrcmpiA(FullPath(final).c_str(), FullPath(path).c_str()) == 0;
}
