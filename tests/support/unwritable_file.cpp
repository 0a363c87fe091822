#include "tests/support/unwritable_file.h"

namespace dorq_test {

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
    case kReadOnly:
        m_readOnly.reset(new ReadOnlyFile(m_path));
        break;
    case kLocked:
        m_lock = CreateFileA(m_path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        break;
    case kFolder:
        m_savedContent = ReadRawFile(m_path);
        DeleteFileA(m_path.c_str());
        CreateDirectoryA(m_path.c_str(), nullptr);
        break;
    }
}

void UnwritableFile::Release() {
    if (!m_applied) {
        return;
    }
    m_applied = false;
    m_readOnly.reset();
    if (m_lock != INVALID_HANDLE_VALUE) {
        CloseHandle(m_lock);
        m_lock = INVALID_HANDLE_VALUE;
    }
    if (m_way == kFolder && RemoveDirectoryA(m_path.c_str())) {
        WriteRawFile(m_path, m_savedContent);
    }
}

bool UnwritableFile::refusesWrites() const {
    if (!m_applied) {
        return false;
    }
    switch (m_way) {
    case kReadOnly:
        return m_readOnly->refusesWrites();
    case kLocked:
        return m_lock != INVALID_HANDLE_VALUE;
    case kFolder:
        break;
    }
    const DWORD attributes = GetFileAttributesA(m_path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace dorq_test
