// Handles as careful readers mend them: every object of the tables, blocks,
// entities and objects that has no handle of its own (an empty value, none at all,
// "0", or one an object before it in the file has) is given one above the file's
// $HANDSEED and every handle the file holds, in file order. The first object of a
// handle keeps it, so every reference that names it still names that one.
#include "dxfread/dxf_document_builder.h"
#include "dxfread/dxf_group_codes.h"

#include <algorithm>
#include <limits.h>
#include <string.h>

namespace {
bool isSection(const DxfReadDocument& document, const DxfSection& section, const char* name) {
    return strcmp(document.groups()[section.firstGroup + 1].text, name) == 0;
}

// Of the sections whose objects are the drawing's: a table's end has no handle,
// nor, before release 2000, a table's head.
bool takesHandle(const char* type, bool before2000) {
    return strcmp(type, "ENDTAB") != 0 && !(before2000 && strcmp(type, "TABLE") == 0);
}
bool isDrawingSection(const DxfReadDocument& document, const DxfSection& section) {
    return isSection(document, section, "TABLES") || isSection(document, section, "BLOCKS") ||
           isSection(document, section, "ENTITIES") || isSection(document, section, "OBJECTS");
}

// The objects of the drawing, after the first, of every handle given twice.
std::vector<uint32_t> givenTwiceBySorting(const DxfReadDocument& document) {
    std::vector<unsigned long long> sorted;
    for (const DxfSection& section : document.sections()) {
        if (!isDrawingSection(document, section)) {
            continue;
        }
        for (uint32_t i = section.firstObject; i < section.firstObject + section.objectCount; ++i) {
            sorted.push_back(document.handle(document.objects()[i]));
        }
    }
    std::sort(sorted.begin(), sorted.end());
    std::vector<unsigned long long> twice;
    for (size_t k = 1; k < sorted.size(); ++k) {
        if (sorted[k] != 0 && sorted[k] == sorted[k - 1] &&
            (twice.empty() || twice.back() != sorted[k])) {
            twice.push_back(sorted[k]);
        }
    }
    std::vector<bool> seen(twice.size(), false);
    std::vector<uint32_t> later;
    for (const DxfSection& section : document.sections()) {
        if (!isDrawingSection(document, section)) {
            continue;
        }
        for (uint32_t i = section.firstObject; i < section.firstObject + section.objectCount; ++i) {
            const unsigned long long handle = document.handle(document.objects()[i]);
            auto at = std::lower_bound(twice.begin(), twice.end(), handle);
            if (handle == 0 || at == twice.end() || *at != handle) {
                continue;
            }
            if (seen[size_t(at - twice.begin())]) {
                later.push_back(i);
            }
            seen[size_t(at - twice.begin())] = true;
        }
    }
    return later;
}
} // namespace

void DxfDocumentBuilder::giveHandles() {
    DxfReadDocument& document = m_document;
    const bool before2000 = document.release().compare("AC1015") < 0;
    unsigned long long highest = 0;
    std::vector<uint32_t> wanting;
    // A mark for each handle an object of the drawing has, while the handles are
    // dense, as files have them; past that the sorted handles show those given
    // twice (givenTwiceBySorting).
    const unsigned long long dense = 16ull * document.m_objects.size() + 1024;
    std::vector<bool> seen;
    bool sparse = false;
    std::vector<uint32_t> twice;
    for (const DxfSection& section : document.m_sections) {
        const bool drawn = isDrawingSection(document, section);
        for (uint32_t i = section.firstObject; i < section.firstObject + section.objectCount; ++i) {
            const DxfObject& object = document.m_objects[i];
            unsigned long long handle = 0;
            if (object.handleGroup != kDxfNoGroup) {
                const DxfGroup& group = document.m_groups[object.handleGroup];
                parseDxfHandle(group.text, group.size, handle);
            }
            highest = std::max(highest, handle);
            if (!drawn) {
                continue;
            }
            if (handle == 0) {
                if (takesHandle(document.type(object), before2000)) {
                    wanting.push_back(i);
                }
                continue;
            }
            sparse = sparse || handle >= dense;
            if (sparse) {
                continue;
            }
            if (handle >= seen.size()) {
                seen.resize(std::max(size_t(handle) + 1, 2 * seen.size()), false);
            }
            if (seen[size_t(handle)]) {
                twice.push_back(i);
            }
            seen[size_t(handle)] = true;
        }
    }
    if (sparse) {
        twice = givenTwiceBySorting(document);
    }
    if (!twice.empty()) {
        wanting.insert(wanting.end(), twice.begin(), twice.end());
        std::sort(wanting.begin(), wanting.end());
    }
    if (wanting.empty()) {
        return;
    }
    const std::string seedText = document.headerText("$HANDSEED");
    unsigned long long seed = 0;
    if (!parseDxfHandle(seedText.data(), seedText.size(), seed)) {
        seed = 0;
    }
    unsigned long long next = std::max(seed, highest == ULLONG_MAX ? highest : highest + 1);
    for (uint32_t i : wanting) {
        // Past the last handle of 64 bits none is left to give; such a file is not
        // written back (its first handle after the file is beyond what is written).
        if (next == ULLONG_MAX) {
            break;
        }
        document.m_givenHandles.emplace_back(i, next++);
    }
    document.m_repairs.handlesGiven = uint32_t(document.m_givenHandles.size());
}
