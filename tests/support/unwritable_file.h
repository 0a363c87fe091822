// A file that cannot be written for a while, in one of the ways a user's file
// gets so; each way is undone by Release or at the end.
#pragma once
#include <memory>
#include <string>

#include <windows.h>

#include "tests/support/test_files.h"

namespace dorq_test {

class UnwritableFile {
public:
    enum Way {
        kReadOnly, // the read-only attribute (and, where needed, the immutable flag)
        kLocked,   // opened by another holder that shares nothing
        kFolder,   // replaced by a folder of its name; its content comes back after
    };
    UnwritableFile(const std::string& path, Way way);
    ~UnwritableFile();
    UnwritableFile(const UnwritableFile&) = delete;
    UnwritableFile& operator=(const UnwritableFile&) = delete;

    void Apply();
    void Release();
    // True when the way was applied and holds.
    bool refusesWrites() const;

private:
    std::string m_path;
    Way m_way;
    bool m_applied = false;
    std::unique_ptr<ReadOnlyFile> m_readOnly;
    HANDLE m_lock = INVALID_HANDLE_VALUE;
    std::string m_savedContent;
};

} // namespace dorq_test
