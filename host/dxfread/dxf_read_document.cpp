/*
 * Answers questions about a read drawing by going from index ranges to the stored groups. Objects,
 * sections, tables and header variables hold only group or object indexes, and their text is
 * fetched from m_groups when asked for. Look-ups by name or code walk their range from the front
 * and keep no index, so a caller that asks often pays for each walk. Two things the reader settled
 * go before what the groups say: the handles in m_givenHandles and the release in m_takenRelease.
 */
#include "dxfread/dxf_read_document.h"
#include "dxfcodes/dxf_record_codes.h"
#include "dxfread/dxf_group_codes.h"

#include <algorithm>
#include <string.h>

namespace {
unsigned long long handleOf(const DxfGroupStore& groups, uint32_t index) {
    unsigned long long handle = 0;
    // kDxfNoGroup is no index into the store, so it is caught before the look-up and gives 0.
    if (index != kDxfNoGroup) {
        const DxfGroup& group = groups[index];
        parseDxfHandle(group.text, group.size, handle);
    }
    return handle;
}

std::string textOf(const DxfGroupStore& groups, uint32_t index) {
    if (index == kDxfNoGroup) {
        return std::string();
    }
    const DxfGroup& group = groups[index];
    return std::string(group.text, group.size);
}
} // namespace

const DxfSection* DxfReadDocument::section(const char* name) const {
    for (const DxfSection& section : m_sections) {
        // The name is the group right after the 0 SECTION. strcmp can be used on it because the
        // store puts a NUL after each value.
        if (strcmp(m_groups[section.firstGroup + 1].text, name) == 0) {
            return &section;
        }
    }
    return nullptr;
}

const DxfHeaderVariable* DxfReadDocument::headerVariable(const char* name) const {
    for (const DxfHeaderVariable& variable : m_header) {
        if (strcmp(m_groups[variable.firstGroup].text, name) == 0) {
            return &variable;
        }
    }
    return nullptr;
}

std::string DxfReadDocument::headerText(const char* name) const {
    const DxfHeaderVariable* variable = headerVariable(name);
    // groupCount includes the group 9 itself, so a count of 1 is a name without a value; the group
    // after it would belong to whatever follows.
    if (!variable || variable->groupCount < 2) {
        return std::string();
    }
    return textOf(m_groups, variable->firstGroup + 1);
}

std::string DxfReadDocument::release() const {
    return m_takenRelease.empty() ? headerText("$ACADVER") : m_takenRelease;
}

const DxfTable* DxfReadDocument::table(const char* name) const {
    const DxfTable* headless = nullptr;
    for (const DxfTable& table : m_tables) {
        if (_stricmp(tableName(table).c_str(), name) != 0) {
            continue;
        }
        if (table.tableObject != kDxfNoObject) {
            return &table;
        }
        // Remembers the first part without a head but goes on looking: if a headless LAYER part
        // stands before a LAYER table with its TABLE, the later one is returned.
        headless = headless ? headless : &table;
    }
    return headless;
}

std::string DxfReadDocument::tableName(const DxfTable& table) const {
    if (table.tableObject == kDxfNoObject) {
        // A part with neither head nor records has nothing to be named by, and firstRecord must
        // not be followed then.
        return table.recordCount ? type(m_objects[table.firstRecord]) : std::string();
    }
    return textOf(m_groups, findGroup(m_objects[table.tableObject], 2));
}

std::vector<uint32_t> DxfReadDocument::tableRecords(const char* recordType) const {
    std::vector<uint32_t> records;
    for (const DxfTable& table : m_tables) {
        // Goes through every table whatever its name, since a record's own type decides and not
        // the table it lies in.
        for (uint32_t i = table.firstRecord; i < table.firstRecord + table.recordCount; ++i) {
            if (_stricmp(type(m_objects[i]), recordType) == 0) {
                records.push_back(i);
            }
        }
    }
    return records;
}

const char* DxfReadDocument::type(const DxfObject& object) const {
    return m_groups[object.firstGroup].text;
}

std::string DxfReadDocument::name(const DxfObject& object) const {
    return textOf(m_groups, findGroup(object, 2));
}

unsigned long long DxfReadDocument::handle(const DxfObject& object) const {
    // Only an object of objects() can have been given one, not a copy.
    if (!m_givenHandles.empty() && &object >= m_objects.data() &&
        &object < m_objects.data() + m_objects.size()) {
        // The object's place in m_objects is its key, so the reference has to come from objects():
        // a copy gets the handle written in the file even when another was given.
        const unsigned long long given = givenHandle(uint32_t(&object - m_objects.data()));
        if (given != 0) {
            return given;
        }
    }
    return handleOf(m_groups, object.handleGroup);
}

unsigned long long DxfReadDocument::givenHandle(uint32_t object) const {
    // The pairs ascend by index, so a binary search finds the first one not below the object. With
    // pairs for 4 and 9, asking for 7 stops at 9, which is no match, and gives 0.
    auto at = std::lower_bound(
        m_givenHandles.begin(), m_givenHandles.end(), object,
        [](const std::pair<uint32_t, unsigned long long>& a, uint32_t b) { return a.first < b; });
    return at != m_givenHandles.end() && at->first == object ? at->second : 0;
}

unsigned long long DxfReadDocument::owner(const DxfObject& object) const {
    return handleOf(m_groups, object.ownerGroup);
}

std::string DxfReadDocument::layer(const DxfObject& object) const {
    return textOf(m_groups, object.layerGroup);
}

bool DxfReadDocument::inPaperSpace(const DxfObject& object) const {
    long long space = 0;
    uint32_t group = findGroup(object, 67);
    // An entity without a group 67, or with any value but 1, counts as model space.
    return group != kDxfNoGroup &&
           parseDxfInteger(m_groups[group].text, m_groups[group].size, space) && space == 1;
}

bool DxfReadDocument::isPartOfPrevious(const DxfObject& object) const {
    const char* kind = type(object);
    return strcmp(kind, "VERTEX") == 0 || strcmp(kind, "ATTRIB") == 0 ||
           strcmp(kind, "SEQEND") == 0;
}

uint32_t DxfReadDocument::findGroup(const DxfObject& object, int code) const {
    // Starts behind the group 0, so the type itself is never found: an object with firstGroup 100
    // and groupCount 5 is searched from 101 to 104.
    for (uint32_t index = object.firstGroup + 1; index < object.firstGroup + object.groupCount;
         ++index) {
        const DxfGroup& group = m_groups[index];
        // Extended data ends the search, so what stands after its first group is not taken for the
        // object's own, and asking for one of its codes gives kDxfNoGroup.
        if (isDxfExtendedData(group.code)) {
            break;
        }
        if (group.code == code) {
            return index;
        }
    }
    return kDxfNoGroup;
}

std::string DxfReadDocument::hostText(uint32_t group) const {
    // The index is used unchecked, so a result of findGroup() has to be compared with kDxfNoGroup
    // before it is passed here.
    const DxfGroup& value = m_groups[group];
    return m_decoder.toHost(value.text, value.size);
}

std::string DxfReadDocument::hostText(const std::string& raw) const {
    return m_decoder.toHost(raw.data(), raw.size());
}
