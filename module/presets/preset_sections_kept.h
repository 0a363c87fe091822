// The sections of a preset file kept from one command to the next, as long as the
// file's bytes are the very ones they were read from: a check on a big drawing, and
// the options every command start needs, would otherwise parse the file each time.
// The bytes are read and compared at every use; a file's time and length alone
// prove nothing (a file system with coarse times, an editor that puts the time back).
#pragma once
#include "presets/preset_file_sections.h"

#include <memory>
#include <string>
#include <vector>

class PresetSectionsKept {
public:
    // The file's sections as it is now: those kept when its path and bytes are the
    // same as at the last read, else parsed anew. A file that cannot be read is read
    // section by section through the profile read, and nothing is kept of it. The
    // caller's share stays as it was when a later call reads the file anew.
    std::shared_ptr<const PresetFileSections> Of(const std::string& path);

private:
    struct Kept {
        std::string path;
        std::string bytes;
        std::shared_ptr<const PresetFileSections> sections;
    };
    // The files read last, the latest first: the installation's and the one in
    // force beside it, and a few more.
    std::vector<Kept> m_kept;
};

// The module's one record, as the file in force is (presets/preset_file_in_force.h).
PresetSectionsKept& ThePresetSectionsKept();
