/*
 * Puts a file into one of four unwritable states and takes it out again. Apply and Release switch
 * on the way chosen at construction, and m_applied pairs them, so a repeated call does nothing.
 * What has to be undone is kept in members: the ReadOnlyFile, the lock handle or the saved
 * content.
 */
#include "tests/support/unwritable_file.h"

namespace dorq_test {

namespace {
bool HasAttribute(const std::string& path, DWORD attribute) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // The invalid value has all bits set, so without the first check a missing file would seem to
    // have the attribute.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute);
}
} // namespace

UnwritableFile::UnwritableFile(const std::string& path, Way way) : m_path(path), m_way(way) {}

UnwritableFile::~UnwritableFile() {
    Release();
}

void UnwritableFile::Apply() {
    if (m_applied) {
        return;
    }
    m_applied = true;
    switch (m_way) {
    case kReadOnlyAttribute:
        SetFileAttributesA(m_path.c_str(), FILE_ATTRIBUTE_READONLY);
        break;
    case kReadOnly:
        m_readOnly.reset(new ReadOnlyFile(m_path));
        break;
    case kLocked:
        // Share mode 0 makes other opens fail while m_lock holds the handle.
        m_lock.reset(CreateFileA(m_path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        break;
    case kFolder:
        // Presence is kept apart from content, so an empty file comes back and a missing one is
        // not created.
        m_hadFile = FileOrFolderExists(m_path);
        m_savedContent = ReadRawFile(m_path);
        DeleteFileA(m_path.c_str());
        CreateDirectoryA(m_path.c_str(), nullptr);
        break;
    }
}

bool UnwritableFile::Release() {
    if (!m_applied) {
        return true;
    }
    m_applied = false;
    switch (m_way) {
    case kReadOnlyAttribute:
        SetFileAttributesA(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);
        break;
    case kReadOnly:
        m_readOnly.reset();
        break;
    case kLocked:
        m_lock.reset();
        break;
    case kFolder:
        if (!RemoveDirectoryA(m_path.c_str())) {
            return false;
        }
        if (m_hadFile) {
            WriteRawFile(m_path, m_savedContent);
        }
        break;
    }
    return true;
}

bool UnwritableFile::refusesWrites() const {
    if (!m_applied) {
        return false;
    }
    switch (m_way) {
    case kReadOnlyAttribute:
        return HasAttribute(m_path, FILE_ATTRIBUTE_READONLY);
    case kReadOnly:
        // The pointer is set here, as Apply creates the object and Release drops it together with
        // m_applied.
        return m_readOnly->refusesWrites();
    case kLocked:
        return m_lock.valid();
    case kFolder:
        break;
    }
    return HasAttribute(m_path, FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace dorq_test
