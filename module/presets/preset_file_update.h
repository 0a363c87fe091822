// A change of the preset file made in one step. Write only notes the values; Commit
// takes the file's save lock (preset_file_lock.h), reads the file as it is then,
// sets the values line by line over its bytes, checks the result through the
// profile read and only then lets it replace the file (the target of a link, in
// its own folder). Where no file can replace it (a folder that takes no new files,
// a file another program holds open, a file whose access rights a new file would
// not have) the bytes are written in place, read back, and the old ones written
// again when that fails. Whenever a step fails, the file is as it was.
#pragma once
#include <string>
#include <vector>

#include "win32/unique_handle.h"
#include "presets/preset_save_failure.h"

class PresetFileUpdate {
public:
    explicit PresetFileUpdate(const std::string& path);
    // The values noted in change, to be set in the file at path instead; a file
    // missing there is begun with firstBytes rather than empty.
    PresetFileUpdate(const PresetFileUpdate& change, const std::string& path,
                     const std::string& firstBytes);
    PresetFileUpdate(const PresetFileUpdate&) = delete;
    PresetFileUpdate& operator=(const PresetFileUpdate&) = delete;

    // Notes the value. False when it cannot be stored (a line break in it).
    bool Write(const char* section, const char* key, const std::string& value);
    // Notes the value, to be stored only while the file still reads `shown` for the
    // key: what an editor showed and the user left alone must not undo the save of
    // another session meanwhile.
    bool WriteIfStill(const char* section, const char* key, const std::string& value,
                      const std::string& shown);
    // Makes the change. False when anything failed; the file is then as it was.
    bool Commit();

    SaveFailureCause Failure() const { return m_failure; }

private:
    struct Written {
        std::string section;
        std::string key;
        std::string value;
        bool onlyIfStill;
        std::string shown;
        bool applied;
    };

    bool Fail(SaveFailureCause cause);
    bool Fail(SaveFailure what);
    // The file's bytes with the values set; false when a value could not be set.
    bool Apply(const std::string& bytes, std::string* changed);
    // True when every value set reads back from the file as it would from its line.
    bool ReadsBack(const std::string& path) const;
    bool CreateMissingFile(const std::string& target, bool* retry);
    bool UpdateFile(const std::string& target, UniqueHandle& file, bool writable, bool mayReplace);
    bool WriteInPlace(HANDLE file, const std::string& old, const std::string& changed);

    std::string m_path;
    std::string m_firstBytes;
    std::vector<Written> m_written;
    SaveFailureCause m_failure;
    bool m_badValue = false;
};
