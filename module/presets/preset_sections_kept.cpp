#include "presets/preset_sections_kept.h"

#include "presets/preset_encoding.h"

namespace {

const size_t kFilesKept = 4;

} // namespace

std::shared_ptr<const PresetFileSections> PresetSectionsKept::Of(const std::string& path) {
    std::string bytes;
    const bool read = ReadFileBytes(path, &bytes);
    size_t at = 0;
    while (at < m_kept.size() && m_kept[at].path != path) {
        ++at;
    }
    if (at < m_kept.size()) {
        if (read && m_kept[at].bytes == bytes) {
            const Kept kept = m_kept[at];
            m_kept.erase(m_kept.begin() + long(at));
            m_kept.insert(m_kept.begin(), kept);
            return kept.sections;
        }
        m_kept.erase(m_kept.begin() + long(at));
    }
    if (!read) {
        return std::make_shared<const PresetFileSections>(path, nullptr);
    }
    Kept kept;
    kept.path = path;
    kept.sections = std::make_shared<const PresetFileSections>(path, &bytes);
    kept.bytes.swap(bytes);
    m_kept.insert(m_kept.begin(), kept);
    if (m_kept.size() > kFilesKept) {
        m_kept.pop_back();
    }
    return m_kept.front().sections;
}

PresetSectionsKept& ThePresetSectionsKept() {
    static PresetSectionsKept kept;
    return kept;
}
