#include "presets/preset_file_update.h"

#include <stdio.h>
#include <vector>

#include "presets/file_identity.h"
#include "presets/preset_encoding.h"
#include "presets/preset_file.h"
#include "presets/preset_file_handle.h"
#include "presets/preset_file_lock.h"
#include "presets/preset_lines.h"
#include "presets/preset_save_files.h"
#include "presets/profile_text.h"

namespace {

// Long enough for a save of another session to end, short enough for a user waiting.
const DWORD kLockWaitMs = 5000;
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A reader holds the file open only for its read.
const int kMoveAttempts = 20;
const DWORD kMoveRetryMs = 5;

// The profile functions may answer from what they hold of a file; this makes the
// next read go to the file itself.
void ForgetProfile(const std::string& path) {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
}

// A new file beside the file it is to replace, deleted again unless it was moved
// into place.
class NewFile {
public:
    // Made with a fresh name; false with the system's error when the folder takes none.
    bool Make(const std::string& target) {
        for (unsigned n = 1; n <= 64; ++n) {
            const std::string path = NewFileName(target, n);
            m_file.reset(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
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
        m_file.reset();
        if (!m_path.empty()) {
            ForgetProfile(m_path);
            DeleteFileA(m_path.c_str());
        }
    }
    HANDLE File() const { return m_file.get(); }
    const std::string& Path() const { return m_path; }
    void Close() { m_file.reset(); }
    void Placed() { m_path.clear(); }

private:
    UniqueHandle m_file;
    std::string m_path;
};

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

// Where a link leads: the file that is replaced is the link's target, in the
// target's folder, so the link and whoever shares the target keep seeing it. The
// path itself when it is no link, there is no file or the system cannot tell.
std::string TargetOf(const std::string& path) {
    UniqueHandle file(CreateFileA(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.valid()) {
        const std::string final = FinalPathOf(file.get());
        return final.empty() ? path : final;
    }
    // A file not there yet lies in its folder as the folder's own path names it, so
    // that its lock file is found by the same name as once the file is there.
    const std::string folder = FolderOfFile(path);
    if (GetLastError() != ERROR_FILE_NOT_FOUND || folder.empty()) {
        return path;
    }
    UniqueHandle opened(CreateFileA(folder.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    std::string final = opened.valid() ? FinalPathOf(opened.get()) : std::string();
    if (final.empty()) {
        return path;
    }
    if (final.back() != '\\') {
        final += '\\';
    }
    return final + path.substr(folder.size());
}

HANDLE DuplicateOf(HANDLE handle) {
    HANDLE copy = INVALID_HANDLE_VALUE;
    if (!DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, FALSE,
                         DUPLICATE_SAME_ACCESS)) {
        return INVALID_HANDLE_VALUE;
    }
    return copy;
}

bool IsReadOnly(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

} // namespace

PresetFileUpdate::PresetFileUpdate(const std::string& path) : m_path(path) {}

PresetFileUpdate::PresetFileUpdate(const PresetFileUpdate& change, const std::string& path,
                                   const std::string& firstBytes)
    : m_path(path), m_firstBytes(firstBytes), m_written(change.m_written),
      m_badValue(change.m_badValue) {}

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
    const std::string target = TargetOf(m_path);
    // A file made by someone else between the search and the move is read anew.
    for (int attempt = 0; attempt < 3; ++attempt) {
        PresetFileLock lock;
        PresetFileLock::Outcome outcome =
            lock.Acquire(LockFileOf(target), PresetFileLock::kLockFile, kLockWaitMs);
        bool fileLocked = false;
        bool madeEmpty = false;
        if (outcome == PresetFileLock::kCannotCreate || outcome == PresetFileLock::kNameTaken) {
            const bool nameTaken = outcome == PresetFileLock::kNameTaken;
            outcome = lock.Acquire(target, PresetFileLock::kFileItself, kLockWaitMs);
            fileLocked = true;
            if (outcome == PresetFileLock::kMissing && nameTaken) {
                // The folder takes new files, only the lock file's name cannot serve: the
                // file is begun empty and locked as it is.
                UniqueHandle made(CreateFileA(target.c_str(), GENERIC_READ | GENERIC_WRITE,
                                              kShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                              nullptr));
                if (!made.valid() && GetLastError() != ERROR_FILE_EXISTS) {
                    return Fail(CauseOfError(GetLastError(), target));
                }
                madeEmpty = made.valid();
                made.reset();
                outcome = lock.Acquire(target, PresetFileLock::kFileItself, kLockWaitMs);
            }
            if (outcome == PresetFileLock::kMissing) {
                return Fail(SaveFailure::kNoNewFiles);
            }
        }
        switch (outcome) {
        case PresetFileLock::kLocked:
            break;
        case PresetFileLock::kBusy:
            return Fail(SaveFailure::kBusy);
        default:
            return Fail(CauseOfError(lock.Error(), fileLocked ? target : m_path));
        }
        SweepLeftovers(target);
        bool retry = false;
        if (fileLocked) {
            // The lock's own handle is the file's: written in place, never replaced.
            UniqueHandle file(DuplicateOf(lock.File()));
            const bool saved = file.valid() ? UpdateFile(target, file, lock.Writable(), false)
                                            : Fail(CauseOfError(GetLastError(), target));
            // A save that failed leaves no empty file where there was none.
            WIN32_FILE_ATTRIBUTE_DATA now;
            if (!saved && madeEmpty &&
                GetFileAttributesExA(target.c_str(), GetFileExInfoStandard, &now) &&
                now.nFileSizeHigh == 0 && now.nFileSizeLow == 0) {
                file.reset();
                DeleteFileA(target.c_str());
            }
            return saved;
        }
        UniqueHandle file(CreateFileA(target.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        bool writable = true;
        if (!file.valid() && GetLastError() == ERROR_ACCESS_DENIED) {
            writable = false;
            file.reset(CreateFileA(target.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
        }
        if (!file.valid()) {
            const DWORD error = GetLastError();
            if (error != ERROR_FILE_NOT_FOUND) {
                return Fail(CauseOfError(error, target));
            }
            if (CreateMissingFile(target, &retry) || !retry) {
                return m_failure.what == SaveFailure::kNone;
            }
            continue;
        }
        return UpdateFile(target, file, writable, true);
    }
    // The name kept being taken (a link that leads nowhere, say): the last cause stands.
    return false;
}

bool PresetFileUpdate::CreateMissingFile(const std::string& target, bool* retry) {
    std::string bytes;
    if (!Apply(m_firstBytes, &bytes)) {
        return Fail(SaveFailure::kCheckFailed);
    }
    NewFile file;
    if (!file.Make(target)) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED) {
            return Fail(SaveFailure::kNoNewFiles);
        }
        return Fail(CauseOfError(error, target));
    }
    if (!WriteAllBytes(file.File(), bytes)) {
        return Fail(CauseOfError(GetLastError(), file.Path()));
    }
    file.Close();
    if (!ReadsBack(file.Path())) {
        return Fail(SaveFailure::kCheckFailed);
    }
    // Without replacing: a file made by hand meanwhile is updated instead.
    if (!MoveFileExA(file.Path().c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        *retry = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
        return Fail(CauseOfError(error, target));
    }
    file.Placed();
    ForgetProfile(target);
    ForgetProfile(m_path);
    return true;
}

bool PresetFileUpdate::UpdateFile(const std::string& target, UniqueHandle& opened, bool writable,
                                  bool mayReplace) {
    std::string old;
    if (!ReadAllBytes(opened.get(), &old)) {
        return Fail(CauseOfError(GetLastError(), target));
    }
    std::string changed;
    if (!Apply(old, &changed)) {
        return Fail(SaveFailure::kCheckFailed);
    }
    if (changed == old) {
        ForgetProfile(m_path);
        return ReadsBack(m_path) || Fail(SaveFailure::kCheckFailed);
    }
    const DWORD attributes = GetFileAttributesA(target.c_str());
    // Root may write a read-only file on this platform; the flag must keep meaning
    // "do not write" all the same.
    if (!writable || IsReadOnly(attributes)) {
        return Fail(SaveFailure::kReadOnly);
    }
    NewFile file;
    if (!mayReplace || !file.Make(target) || !SameRights(target, file.Path())) {
        return WriteInPlace(opened.get(), old, changed);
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
    // This platform replaces no file that is open, not even one opened by a reader
    // for a moment; one that stays open (held by another program) is written in place.
    opened.reset();
    for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
        if (MoveFileExA(file.Path().c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            file.Placed();
            ForgetProfile(m_path);
            ForgetProfile(target);
            return true;
        }
        Sleep(kMoveRetryMs);
    }
    opened.reset(CreateFileA(target.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    std::string now;
    if (!opened.valid() || !ReadAllBytes(opened.get(), &now) || now != old) {
        return Fail(
            CauseOfError(opened.valid() ? ERROR_SHARING_VIOLATION : GetLastError(), target));
    }
    return WriteInPlace(opened.get(), old, changed);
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
