/*
 * Hands out one parsed copy of the preset file as shared ownership and replaces it only when the
 * path or the stamp no longer matches.
 */
#include "presets/preset_sections_kept.h"

std::shared_ptr<const PresetFileSections> PresetSectionsKept::Of(const std::string& path,
                                                                 const PresetFileStamp* stamp) {
    // After a read without a stamp m_path is empty, so the next call for a named file reads again
    // even if its stamp equals a default one.
    if (!m_sections || !stamp || m_path != path || !(m_stamp == *stamp)) {
        m_sections = std::make_shared<const PresetFileSections>(path);
        // Without a stamp nothing tells that the file stayed the same.
        m_path = stamp ? path : std::string();
        m_stamp = stamp ? *stamp : PresetFileStamp();
    }
    return m_sections;
}

PresetSectionsKept& ThePresetSectionsKept() {
    static PresetSectionsKept kept;
    return kept;
}
