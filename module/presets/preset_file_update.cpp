#include "presets/preset_file_update.h"

#include <stdio.h>
#include <vector>

#include "presets/preset_encoding.h"
#include "presets/preset_file.h"
#include "presets/preset_file_handle.h"
#include "presets/preset_file_lock.h"
#include "presets/preset_lines.h"
#include "presets/profile_text.h"

namespace {

// Long enough for a save of another session to end, short enough for a user waiting.
const DWORD kLockWaitMs = 5000;
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The profile functions may answer from what they hold of a file; this makes the
// next read go to the file itself.
void ForgetProfile(const std::string& path) {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
}

// A new file in the folder that is deleted again unless it was moved into place.
class NewFile {
public:
    // Made with a fresh name; false with the system's error when the folder takes none.
    bool Make(const std::string& folder) {
        const DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
        for (DWORD i = 0; i < 64; ++i) {
            char name[32];
            snprintf(name, sizeof name, "cly%04lX.tmp", (unsigned long)((seed + i) & 0xFFFF));
            const std::string path = folder + name;
            m_file.Reset(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (m_file.valid()) {
                m_path = path;
                return true;
            }
            if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
                return false;
            }
        }
        return false;
    }
    ~NewFile() {
        m_file.Reset();
        if (!m_path.empty()) {
            ForgetProfile(m_path);
            DeleteFileA(m_path.c_str());
        }
    }
    HANDLE File() const { return m_file.get(); }
    const std::string& Path() const { return m_path; }
    void Close() { m_file.Reset(); }
    void Placed() { m_path.clear(); }

private:
    FileHandle m_file;
    std::string m_path;
};

// Where a link leads: the file that is replaced is the link's target, in the
// target's folder, so the link and whoever shares the target keep seeing it.
// The module builds for systems older than the call, so it is looked up by name.
std::string FinalPath(HANDLE file, const std::string& path) {
    typedef DWORD(WINAPI * FinalPathFunction)(HANDLE, LPSTR, DWORD, DWORD);
    const HMODULE kernel = GetModuleHandleA("kernel32.dll");
    const FinalPathFunction finalPathOf =
        kernel ? (FinalPathFunction)(void*)GetProcAddress(kernel, "GetFinalPathNameByHandleA")
               : nullptr;
    char final[MAX_PATH * 2] = {};
    const DWORD length = finalPathOf ? finalPathOf(file, final, sizeof final, 0) : 0;
    if (length == 0 || length >= sizeof final) {
        return path;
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

std::vector<char> SecurityOf(const std::string& path) {
    const SECURITY_INFORMATION what =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD needed = 0;
    GetFileSecurityA(path.c_str(), what, nullptr, 0, &needed);
    std::vector<char> descriptor(needed);
    if (needed == 0 || !GetFileSecurityA(path.c_str(), what, descriptor.data(), needed, &needed)) {
        descriptor.clear();
    }
    return descriptor;
}

// A file made anew gets the folder's access rights, not the old file's, and this
// platform cannot give it the old ones exactly (a Unix mode of 0640 has no
// descriptor of its own); a file whose rights differ is written in place instead.
bool SameRights(const std::string& file, const std::string& newFile) {
    return SecurityOf(file) == SecurityOf(newFile);
}

bool IsReadOnly(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

} // namespace

PresetFileUpdate::PresetFileUpdate(const std::string& path) : m_path(path) {}

bool PresetFileUpdate::Write(const char* section, const char* key, const std::string& value) {
    m_written.push_back({section, key, value, false, std::string(), false});
    if (value.find_first_of("\r\n") != std::string::npos) {
        m_badValue = true;
    }
    return !m_badValue;
}

bool PresetFileUpdate::WriteIfStill(const char* section, const char* key, const std::string& value,
                                    const std::string& shown) {
    const bool stored = Write(section, key, value);
    m_written.back().onlyIfStill = true;
    m_written.back().shown = shown;
    return stored;
}

bool PresetFileUpdate::Fail(SaveFailureCause cause) {
    m_failure = cause;
    return false;
}

bool PresetFileUpdate::Fail(SaveFailure what) {
    SaveFailureCause cause;
    cause.what = what;
    return Fail(cause);
}

bool PresetFileUpdate::Apply(const std::string& bytes, std::string* changed) {
    // A UTF-16 file is edited as the same text in UTF-8 and written back in UTF-16.
    std::string utf8;
    bool bigEndian = false;
    const bool utf16 = Utf8FromUtf16File(bytes, &utf8, &bigEndian);
    if (!utf16 && (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0)) {
        return false;
    }
    PresetLines lines(utf16 ? utf8 : bytes);
    for (Written& written : m_written) {
        written.applied =
            !written.onlyIfStill ||
            lines.Reading(written.section.c_str(), written.key.c_str()) == written.shown;
        if (written.applied &&
            !lines.Set(written.section.c_str(), written.key.c_str(), written.value)) {
            return false;
        }
    }
    if (utf16) {
        return Utf16FileFromUtf8(lines.Bytes(), bigEndian, changed);
    }
    *changed = lines.Bytes();
    return true;
}

bool PresetFileUpdate::ReadsBack(const std::string& path) const {
    ForgetProfile(path);
    for (const Written& written : m_written) {
        if (written.applied &&
            ReadPresetValue(path, written.section.c_str(), written.key.c_str()) !=
                ProfileValueOf(written.value)) {
            return false;
        }
    }
    return true;
}

bool PresetFileUpdate::Commit() {
    if (m_badValue) {
        return Fail(SaveFailure::kCheckFailed);
    }
    // A file made by another save between the search and the move is read anew.
    for (int attempt = 0; attempt < 3; ++attempt) {
        PresetFileLock lock;
        switch (lock.Acquire(m_path, kLockWaitMs)) {
        case PresetFileLock::kLocked:
            return UpdateLockedFile(lock.File(), lock.Writable());
        case PresetFileLock::kBusy:
            return Fail(SaveFailure::kBusy);
        case PresetFileLock::kFailed:
            return Fail(CauseOfError(lock.Error(), m_path));
        case PresetFileLock::kMissing: {
            bool retry = false;
            if (CreateMissingFile(&retry) || !retry) {
                return m_failure.what == SaveFailure::kNone;
            }
            break;
        }
        }
    }
    return Fail(SaveFailure::kBusy);
}

bool PresetFileUpdate::CreateMissingFile(bool* retry) {
    std::string bytes;
    if (!Apply(std::string(), &bytes)) {
        return Fail(SaveFailure::kCheckFailed);
    }
    NewFile file;
    if (!file.Make(FolderOfFile(m_path))) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED) {
            return Fail(SaveFailure::kNoNewFiles);
        }
        return Fail(CauseOfError(error, m_path));
    }
    if (!WriteAllBytes(file.File(), bytes)) {
        return Fail(CauseOfError(GetLastError(), file.Path()));
    }
    file.Close();
    if (!ReadsBack(file.Path())) {
        return Fail(SaveFailure::kCheckFailed);
    }
    // Without replacing: a file that another save made meanwhile is updated instead.
    if (!MoveFileExA(file.Path().c_str(), m_path.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        *retry = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
        return Fail(CauseOfError(error, m_path));
    }
    file.Placed();
    ForgetProfile(m_path);
    return true;
}

bool PresetFileUpdate::UpdateLockedFile(HANDLE lockedFile, bool writable) {
    std::string old;
    if (!ReadAllBytes(lockedFile, &old)) {
        return Fail(CauseOfError(GetLastError(), m_path));
    }
    std::string changed;
    if (!Apply(old, &changed)) {
        return Fail(SaveFailure::kCheckFailed);
    }
    if (changed == old) {
        ForgetProfile(m_path);
        return ReadsBack(m_path) || Fail(SaveFailure::kCheckFailed);
    }
    const std::string target = FinalPath(lockedFile, m_path);
    const DWORD attributes = GetFileAttributesA(target.c_str());
    // Root may write a read-only file on this platform; the flag must keep meaning
    // "do not write" all the same.
    if (!writable || IsReadOnly(attributes)) {
        return Fail(SaveFailure::kReadOnly);
    }
    NewFile file;
    if (!file.Make(FolderOfFile(target)) || !SameRights(target, file.Path())) {
        return WriteInPlace(lockedFile, old, changed);
    }
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        SetFileAttributesA(file.Path().c_str(), attributes);
    }
    if (!WriteAllBytes(file.File(), changed)) {
        return Fail(CauseOfError(GetLastError(), file.Path()));
    }
    file.Close();
    if (!ReadsBack(file.Path())) {
        return Fail(SaveFailure::kCheckFailed);
    }
    if (!MoveFileExA(file.Path().c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Held open by a program that lets it be written but not replaced.
        return WriteInPlace(lockedFile, old, changed);
    }
    file.Placed();
    ForgetProfile(m_path);
    ForgetProfile(target);
    return true;
}

bool PresetFileUpdate::WriteInPlace(HANDLE file, const std::string& old,
                                    const std::string& changed) {
    SaveFailureCause cause;
    std::string now;
    if (!WriteAllBytes(file, changed)) {
        cause = CauseOfError(GetLastError(), m_path);
    } else if (!ReadAllBytes(file, &now) || now != changed || !ReadsBack(m_path)) {
        cause.what = SaveFailure::kCheckFailed;
    } else {
        ForgetProfile(m_path);
        return true;
    }
    WriteAllBytes(file, old);
    ForgetProfile(m_path);
    return Fail(cause);
}
