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
} // namespace

void DxfDocumentBuilder::giveHandles() {
    DxfReadDocument& document = m_document;
    const bool before2000 = document.headerText("$ACADVER").compare("AC1015") < 0;
    unsigned long long highest = 0;
    for (const DxfObject& object : document.m_objects) {
        highest = std::max(highest, document.handle(object));
    }
    std::vector<uint32_t> drawn;
    for (const DxfSection& section : document.m_sections) {
        if (isSection(document, section, "TABLES") || isSection(document, section, "BLOCKS") ||
            isSection(document, section, "ENTITIES") || isSection(document, section, "OBJECTS")) {
            for (uint32_t i = section.firstObject; i < section.firstObject + section.objectCount;
                 ++i) {
                drawn.push_back(i);
            }
        }
    }
    std::vector<uint32_t> wanting;
    std::vector<unsigned long long> held;
    for (uint32_t i : drawn) {
        const DxfObject& object = document.m_objects[i];
        const unsigned long long handle = document.handle(object);
        if (handle != 0) {
            held.push_back(handle);
        } else if (takesHandle(document.type(object), before2000)) {
            wanting.push_back(i);
        }
    }
    // Handles given twice are rare: the objects that hold one are looked for only
    // when the sorted handles show one.
    std::sort(held.begin(), held.end());
    std::vector<unsigned long long> twice;
    for (size_t k = 1; k < held.size(); ++k) {
        if (held[k] == held[k - 1] && (twice.empty() || twice.back() != held[k])) {
            twice.push_back(held[k]);
        }
    }
    if (!twice.empty()) {
        std::vector<bool> seen(twice.size(), false);
        for (uint32_t i : drawn) {
            const unsigned long long handle = document.handle(document.m_objects[i]);
            auto at = std::lower_bound(twice.begin(), twice.end(), handle);
            if (handle == 0 || at == twice.end() || *at != handle) {
                continue;
            }
            if (seen[size_t(at - twice.begin())]) {
                wanting.push_back(i);
            }
            seen[size_t(at - twice.begin())] = true;
        }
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
