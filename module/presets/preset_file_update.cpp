#include "presets/preset_file_update.h"

#include <windows.h>

#include "presets/preset_file.h"

namespace {

// Closes the handle when the scope ends.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle() {
        if (valid()) {
            CloseHandle(m_handle);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// The file's bytes into *bytes; a missing file has none. False when the file is
// there but cannot be read whole (a folder, locked, unreadable).
bool ReadWholeFile(const std::string& path, std::string* bytes) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        DWORD error = GetLastError();
        bytes->clear();
        return error == ERROR_FILE_NOT_FOUND;
    }
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file.get(), &size) || size.HighPart != 0 || size.LowPart > 0x10000000) {
        return false;
    }
    bytes->assign(size.LowPart, '\0');
    DWORD read = 0;
    return size.LowPart == 0 || (ReadFile(file.get(), &(*bytes)[0], size.LowPart, &read, nullptr) &&
                                 read == size.LowPart);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return false;
    }
    DWORD written = 0;
    return bytes.empty() ||
           (WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
            written == bytes.size());
}

// The profile write reports success after a short write (a full disk, a file-size
// limit), and a short write stops where the file can grow no further. One byte
// appended and taken away again proves there was room; the copy's data then goes
// to the disk before the move.
bool HadRoomAndFlush(const std::string& path) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return false;
    }
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file.get(), &size) ||
        !SetFilePointerEx(file.get(), size, nullptr, FILE_BEGIN)) {
        return false;
    }
    const char probe = '\n';
    DWORD written = 0;
    bool room = WriteFile(file.get(), &probe, 1, &written, nullptr) && written == 1;
    return SetFilePointerEx(file.get(), size, nullptr, FILE_BEGIN) && SetEndOfFile(file.get()) &&
           room && FlushFileBuffers(file.get());
}

// The profile functions may answer from what they hold of a file; this makes the
// next read go to the file itself.
void ForgetProfile(const std::string& path) {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
}

// The profile format keeps no blanks around a value.
std::string AsReadBack(const std::string& value) {
    const char blanks[] = " \t\r\n\v\f";
    size_t first = value.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::string();
    }
    return value.substr(first, value.find_last_not_of(blanks) - first + 1);
}

std::string ReadBack(const std::string& path, const char* section, const char* key,
                     size_t expectedLength) {
    std::string value(expectedLength + 2, '\0');
    DWORD length =
        GetPrivateProfileStringA(section, key, "", &value[0], DWORD(value.size()), path.c_str());
    value.resize(length);
    return value;
}

// Moving over a read-only file fails on Windows, but not on every platform that
// runs the module; the file's read-only flag must keep meaning "do not write".
bool IsReadOnly(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

} // namespace

PresetFileUpdate::PresetFileUpdate(const std::string& path) : m_path(path) {
    std::string bytes;
    if (!ReadWholeFile(path, &bytes)) {
        return;
    }
    char copy[MAX_PATH] = {};
    if (!GetTempFileNameA(FolderOfFile(path).c_str(), "cly", 0, copy)) {
        return;
    }
    m_copyPath = copy;
    if (!WriteWholeFile(m_copyPath, bytes)) {
        m_failed = true;
    }
}

PresetFileUpdate::~PresetFileUpdate() {
    if (!m_copyPath.empty()) {
        ForgetProfile(m_copyPath);
        DeleteFileA(m_copyPath.c_str());
    }
}

bool PresetFileUpdate::Write(const char* section, const char* key, const std::string& value) {
    if (m_copyPath.empty() || m_failed) {
        m_failed = true;
        return false;
    }
    m_written.push_back({section, key, value});
    if (!WritePresetValue(m_copyPath, section, key, value)) {
        m_failed = true;
    }
    return !m_failed;
}

bool PresetFileUpdate::Commit() {
    if (m_copyPath.empty() || m_failed) {
        return false;
    }
    ForgetProfile(m_copyPath);
    if (!HadRoomAndFlush(m_copyPath)) {
        return false;
    }
    for (const Written& written : m_written) {
        std::string expected = AsReadBack(written.value);
        if (ReadBack(m_copyPath, written.section, written.key, expected.size()) != expected) {
            return false;
        }
    }
    ForgetProfile(m_copyPath);
    if (IsReadOnly(m_path) || !MoveFileExA(m_copyPath.c_str(), m_path.c_str(),
                                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return false;
    }
    m_copyPath.clear();
    return true;
}
