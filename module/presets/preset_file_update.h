// A change of the preset file made in one step. The values go into a copy of the
// file in the same folder, through the same profile write as WritePresetValue;
// Commit checks the copy and only then lets it replace the file. Until then, and
// whenever a step fails, the file stays exactly as it was, and the copy is gone
// when the update is destroyed.
#pragma once
#include <string>
#include <vector>

class PresetFileUpdate {
public:
    // Makes the copy: of the file's bytes, or an empty one when there is no file.
    explicit PresetFileUpdate(const std::string& path);
    ~PresetFileUpdate();
    PresetFileUpdate(const PresetFileUpdate&) = delete;
    PresetFileUpdate& operator=(const PresetFileUpdate&) = delete;

    // Stores the value in the copy. False when there is no copy or the write failed.
    bool Write(const char* section, const char* key, const std::string& value);
    // Reads every written value back from the copy and compares, then replaces
    // the file with the copy. False when anything failed; the file is then as it was.
    bool Commit();

private:
    struct Written {
        const char* section;
        const char* key;
        std::string value;
    };

    std::string m_path;
    std::string m_copyPath; // empty: no copy
    bool m_failed = false;
    std::vector<Written> m_written;
};
