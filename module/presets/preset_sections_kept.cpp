#include "presets/preset_sections_kept.h"

#include "presets/preset_encoding.h"

std::shared_ptr<const PresetFileSections> PresetSectionsKept::Of(const std::string& path) {
    std::string bytes;
    if (!ReadFileBytes(path, &bytes)) {
        m_sections.reset();
        return std::make_shared<const PresetFileSections>(path, nullptr);
    }
    if (!m_sections || m_path != path || m_bytes != bytes) {
        m_sections = std::make_shared<const PresetFileSections>(path, &bytes);
        m_path = path;
        m_bytes.swap(bytes);
    }
    return m_sections;
}

PresetSectionsKept& ThePresetSectionsKept() {
    static PresetSectionsKept kept;
    return kept;
}
