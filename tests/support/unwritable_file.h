// A file that cannot be written for a while, in one of the ways a user's file
// gets so; each way is undone by Release or at the end.
#pragma once
#include <memory>
#include <string>

#include "win32/unique_handle.h"
#include "tests/support/test_files.h"

namespace dorq_test {

class UnwritableFile {
public:
    enum Way {
        kReadOnlyAttribute, // the attribute alone, as a user sets it in the file's properties
        kReadOnly,          // the read-only attribute (and, where needed, the immutable flag)
        kLocked,            // opened by another holder that shares nothing
        kFolder,            // a folder of its name in its place; a file there comes back after
    };
    UnwritableFile(const std::string& path, Way way);
    ~UnwritableFile();
    UnwritableFile(const UnwritableFile&) = delete;
    UnwritableFile& operator=(const UnwritableFile&) = delete;

    void Apply();
    // False when the folder put in the file's place is no longer empty: it stays,
    // and a file that was there does not come back.
    bool Release();
    // True when the way was applied and holds.
    bool refusesWrites() const;

private:
    std::string m_path;
    Way m_way;
    bool m_applied = false;
    std::unique_ptr<ReadOnlyFile> m_readOnly;
    UniqueHandle m_lock;
    bool m_hadFile = false;
    std::string m_savedContent;
};

} // namespace dorq_test
