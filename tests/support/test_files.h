// Files for the preset tests, made and read with the ANSI file functions, so that
// names and contents are the bytes of the system code page.
#pragma once
#include <windows.h>
#include <string>

namespace dorq_test {

// The folder the test runs in (its own, beside its copy of the module).
inline std::string CurrentFolder() {
    char buffer[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof buffer, buffer);
    return buffer;
}

// A complete preset file: every section with both keys.
const char kComplete[] = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n"
                         "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
                         "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n";

// A fresh, empty folder under the current one (removed first when a run left one).
std::string FreshFolder(const std::string& name);

// Creates the folder and any missing folders above it.
bool CreateFolders(const std::string& path);

bool WriteRawFile(const std::string& path, const std::string& bytes);
// The file's bytes; empty when it cannot be read.
std::string ReadRawFile(const std::string& path);
bool FileOrFolderExists(const std::string& path);

// Makes a file read-only for the time of a test. Windows refuses to write a file
// with the read-only attribute to anyone; a platform that runs the test as a
// superuser which ignores the attribute gets the file's Unix immutable flag as well.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    // True when a write-open of the file is now refused.
    bool refusesWrites() const;

private:
    std::string m_path;
    bool m_immutable = false;
};

} // namespace dorq_test
