// The sections of the preset file in force, kept from one command to the next
// while the file's stamp from the search for it stays the same: a check on a big
// drawing would otherwise read and parse the file at every start.
#pragma once
#include "presets/preset_file.h"
#include "presets/preset_file_sections.h"

#include <memory>
#include <string>

class PresetSectionsKept {
public:
    // The file's sections as of that stamp; read anew when the path or the stamp
    // differs from the last read. Without a stamp the file is read every time. The
    // caller's share stays as it was when a later call reads the file anew.
    std::shared_ptr<const PresetFileSections> Of(const std::string& path,
                                                 const PresetFileStamp* stamp);

private:
    std::string m_path;
    PresetFileStamp m_stamp;
    std::shared_ptr<const PresetFileSections> m_sections;
};

// The module's one record, as the file in force is (presets/preset_file_in_force.h).
PresetSectionsKept& ThePresetSectionsKept();
