/*
 * Takes the groups of a DXF file one at a time and turns them into index ranges over the stored
 * groups: sections, header variables, tables, blocks and objects. add runs a state machine; inside
 * a section a group 0 closes the object before it and then opens the next one or ends the section,
 * while other groups are noted on the open object. A range is entered with a provisional count
 * that is set when its end is read, so the counts hold only after the close. finish comes after
 * the last group and does the mending that needs the whole file.
 */
#include "dxfread/dxf_document_builder.h"
#include "dxfcodes/dxf_record_codes.h"
#include "dxfread/dxf_group_codes.h"

#include <string.h>

namespace {
// A value holds no NUL (a line with one is refused, a binary text ends at it), so
// it is the text when it has its length and bytes; the length is compared first.
inline bool isValue(const DxfGroup& group, const char* value) {
    const size_t size = strlen(value);
    return group.size == size && memcmp(group.text, value, size) == 0;
}

// True for an empty value too, so a group 5 with nothing in it passes as blank instead of as a
// malformed handle.
bool isBlank(const DxfGroup& group) {
    for (uint32_t at = 0; at < group.size; ++at) {
        if (group.text[at] != ' ' && group.text[at] != '\t') {
            return false;
        }
    }
    return true;
}

// What stood where something else was expected: a group 0's value in quotes,
// another group by its code.
std::string found(const DxfGroup& group) {
    if (group.code == 0) {
        return dxfQuoted(group.text, group.size);
    }
    return "Gruppencode " + std::to_string(group.code);
}
} // namespace

bool DxfDocumentBuilder::fail(DxfReadFailure& failure, uint32_t index, bool valueLine,
                              const std::string& what) {
    failure.line = 2ul * index + (valueLine ? 2ul : 1ul);
    failure.what = what;
    return false;
}

// The group must be the last one stored, because closeObject counts from the size of the store and
// not from index.
bool DxfDocumentBuilder::add(uint32_t index, DxfReadFailure& failure) {
    const DxfGroup& group = m_document.m_groups[index];
    switch (m_state) {
    case State::BeforeSection:
        return betweenSections(index, group, failure);
    case State::SectionName:
        if (group.code != 2) {
            return fail(failure, index, false,
                        "Gruppencode 2 (Name des Abschnitts) erwartet, " + found(group) +
                            " gefunden");
        }
        m_kind = isValue(group, "HEADER")                                 ? Kind::Header
                 : isValue(group, "TABLES")                               ? Kind::Tables
                 : isValue(group, "BLOCKS")                               ? Kind::Blocks
                 : isValue(group, "ENTITIES")                             ? Kind::Entities
                 : isValue(group, "CLASSES") || isValue(group, "OBJECTS") ? Kind::Other
                                                                          : Kind::Unknown;
        m_judgement = m_kind == Kind::Unknown  ? Judgement::None
                      : m_kind == Kind::Header ? Judgement::Header
                                               : Judgement::Strict;
        m_state = State::InSection;
        // m_told stays set after the section, so a second ENTITIES section is not told. The
        // encoding is chosen first because the listener may decode texts as soon as entitiesBegin
        // is called.
        if (m_kind == Kind::Entities && !m_entitiesSeen && m_listener && !m_told) {
            chooseEncoding(m_document);
            m_telling = m_told = true;
            m_listener->entitiesBegin(m_document);
        }
        return true;
    case State::InSection:
        if (group.code == 0) {
            // The last object is closed before startObject appends the next, since closeObject
            // works on the end of the list.
            if (!closeObject(failure)) {
                return false;
            }
            closeHeaderVariable(index);
            if (isValue(group, "ENDSEC")) {
                return endSection(index, failure);
            }
            // A SECTION or EOF here means that the ENDSEC is missing. A header holds no objects,
            // so there a group 0 other than ENDSEC is refused as well.
            if (isValue(group, "SECTION") || isValue(group, "EOF") || m_kind == Kind::Header) {
                return fail(failure, index, true,
                            std::string(m_kind == Kind::Header ? "Gruppencode 9 oder " : "") +
                                "\"ENDSEC\" erwartet, " + found(group) + " gefunden");
            }
            return startObject(index, group, failure);
        }
        if (m_kind == Kind::Header) {
            // A variable runs from its group 9 up to the next group 9 or group 0, and what lies
            // between is its value. A point written as groups 9, 10, 20, 30 has a count of 4.
            if (group.code == 9) {
                closeHeaderVariable(index);
                m_document.m_header.push_back(DxfHeaderVariable{index, 0});
                m_variableOpen = true;
                return true;
            }
            if (!m_variableOpen) {
                return fail(failure, index, false,
                            "Gruppencode 9 erwartet, " + found(group) + " gefunden");
            }
            return true;
        }
        if (!m_objectOpen) {
            if (m_kind == Kind::Unknown) {
                // The section's own groups before its first object (the size and
                // data of a preview image, the version of a data section).
                return true;
            }
            return fail(failure, index, false,
                        "Gruppencode 0 erwartet, " + found(group) + " gefunden");
        }
        return noteGroup(index, group, failure);
    case State::Complete:
        // Groups after EOF are accepted but change no view of the document.
        return true;
    }
    return true;
}

bool DxfDocumentBuilder::betweenSections(uint32_t index, const DxfGroup& group,
                                         DxfReadFailure& failure) {
    if (group.code == 0 && (isValue(group, "SECTION") || isValue(group, "EOF"))) {
        closeHeaderVariable(index);
        m_afterHeader = false;
        m_judgement = Judgement::Strict;
        if (isValue(group, "EOF")) {
            m_state = State::Complete;
            return true;
        }
        // endSection fills in both counts. The first object is the next one to be appended, which
        // also suits a section without objects.
        m_document.m_sections.push_back(
            DxfSection{index, 0, uint32_t(m_document.m_objects.size()), 0});
        m_state = State::SectionName;
        return true;
    }
    // Tested before the variables, so a comment among those after the header's ENDSEC is passed
    // over, yet still lies in the open variable's range.
    if (group.code == kDxfComment) {
        // A comment may stand before a section too.
        return true;
    }
    // Variables after the HEADER's ENDSEC, as dxflib 2 writes them: the header's,
    // as careful readers take them.
    if (m_afterHeader && group.code == 9) {
        closeHeaderVariable(index);
        m_document.m_header.push_back(DxfHeaderVariable{index, 0});
        m_variableOpen = true;
        m_judgement = Judgement::Header;
        ++m_document.m_repairs.headerVariablesAfterEnd;
        return true;
    }
    if (m_variableOpen && group.code != 0) {
        return true;
    }
    // dxflib 2 ends such variables with a second ENDSEC.
    if (m_afterHeader && m_variableOpen && isValue(group, "ENDSEC")) {
        closeHeaderVariable(index);
        m_afterHeader = false;
        m_judgement = Judgement::Strict;
        return true;
    }
    return fail(failure, index, group.code == 0,
                "\"SECTION\" oder \"EOF\" erwartet, " + found(group) + " gefunden");
}

bool DxfDocumentBuilder::noteGroup(uint32_t index, const DxfGroup& group, DxfReadFailure& failure) {
    // Comes before extended data is set aside, so the announced counts are given those groups too.
    if (m_countsEntity) {
        m_counts.add(m_document.m_groups, index);
    }
    // Extended data lasts until the next object starts: after its first group, a later 5 or 330 is
    // not taken for the object's own handle or owner.
    if (m_inExtendedData || isDxfExtendedData(group.code)) {
        m_inExtendedData = true;
        return true;
    }
    DxfObject& object = m_document.m_objects.back();
    if (group.code == 100) {
        m_inSubclass = true;
    }
    // The object's handle is a group 5 before its classes, as careful readers take
    // it: after a group 100 the class's own data may use group 5 for anything, and
    // in a release 12 dimension style it names the arrow's block.
    const bool isHandle = group.code == 5 && !m_dimensionStyle && !m_inSubclass;
    // Values in an unknown section are not judged, so a malformed handle is skipped and a later
    // well-formed group 5 can still be taken.
    if (isHandle && m_kind == Kind::Unknown) {
        unsigned long long handle = 0;
        if (object.handleGroup == kDxfNoGroup && parseDxfHandle(group.text, group.size, handle)) {
            object.handleGroup = index;
        }
        return true;
    }
    // kDxfValueKinds holds code 5 as plain text, so the form of the value is checked here, where
    // it is known to be a handle.
    if (isHandle) {
        unsigned long long handle = 0;
        // An empty handle is given a new one (giveHandles), as careful readers give it.
        if (!parseDxfHandle(group.text, group.size, handle) && !isBlank(group)) {
            return fail(failure, index, true,
                        std::string(dxfValueTypeName(DxfValueType::Handle)) +
                            " zu Gruppencode 5 erwartet, " + dxfQuoted(group.text, group.size) +
                            " gefunden");
        }
    }
    // The depth keeps a 330 inside braces from being taken for the owner: after "{ACAD_REACTORS",
    // 330 1F, "}", 330 2, the owner is 2. A "}" with nothing open is ignored, so the depth does
    // not fall below 0.
    if (group.code == 102) {
        // Reactors and extension dictionaries stand between "{NAME" and "}".
        if (group.size > 0 && group.text[0] == '{') {
            ++m_braceDepth;
        } else if (group.size > 0 && group.text[0] == '}' && m_braceDepth > 0) {
            --m_braceDepth;
        }
    } else if ((isHandle || group.code == 105) && object.handleGroup == kDxfNoGroup) {
        // A blank group 5 is recorded as well; giveHandles reads it as 0 and gives a new handle. A
        // group 105 counts even after a group 100, unlike a group 5.
        object.handleGroup = index;
    } else if (group.code == 330 && m_braceDepth == 0 && object.ownerGroup == kDxfNoGroup) {
        object.ownerGroup = index;
    } else if (group.code == kDxfEntityLook.layer && object.layerGroup == kDxfNoGroup) {
        object.layerGroup = index;
    }
    return true;
}

bool DxfDocumentBuilder::startObject(uint32_t index, const DxfGroup& group,
                                     DxfReadFailure& failure) {
    // The index the object will get. Tables and blocks are dealt with before it is appended, so a
    // refused group leaves no object behind.
    const uint32_t objectIndex = uint32_t(m_document.m_objects.size());
    if (m_kind == Kind::Tables) {
        if (!startTableObject(index, objectIndex, group, failure)) {
            return false;
        }
    } else if (m_kind == Kind::Blocks) {
        if (isValue(group, "BLOCK")) {
            if (m_blockOpen) {
                return fail(failure, index, true, "\"ENDBLK\" erwartet, \"BLOCK\" gefunden");
            }
            m_document.m_blocks.push_back(DxfBlock{objectIndex, objectIndex + 1, 0, 0});
            m_blockOpen = true;
        } else if (!m_blockOpen) {
            return fail(failure, index, true, "\"BLOCK\" erwartet, " + found(group) + " gefunden");
        } else if (isValue(group, "ENDBLK")) {
            DxfBlock& block = m_document.m_blocks.back();
            // Leaves out the BLOCK and the ENDBLK: with BLOCK as object 20 and ENDBLK as object
            // 24, firstEntity is 21 and the count is 24 - 21 = 3.
            block.entityCount = objectIndex - block.firstEntity;
            block.endObject = objectIndex;
            m_blockOpen = false;
        }
    }
    // The 1 stands for the group 0 itself until closeObject sets the real count.
    m_document.m_objects.push_back(DxfObject{index, 1, kDxfNoGroup, kDxfNoGroup, kDxfNoGroup});
    m_objectOpen = true;
    // What noteGroup remembers belongs to one object; carried over, it could hide the next
    // object's handle or owner.
    m_braceDepth = 0;
    m_inExtendedData = false;
    m_inSubclass = false;
    m_dimensionStyle = m_kind == Kind::Tables && isValue(group, "DIMSTYLE");
    m_countsEntity = m_kind == Kind::Entities || m_kind == Kind::Blocks;
    if (m_countsEntity) {
        m_counts.start(group.text);
    }
    return true;
}

// A table with a head takes in the records before its ENDTAB whatever their type;
// countTableRepairs counts the strays later.
bool DxfDocumentBuilder::startTableObject(uint32_t index, uint32_t objectIndex,
                                          const DxfGroup& group, DxfReadFailure& failure) {
    if (isValue(group, "TABLE")) {
        // A TABLE may end a run of records without a head, but a table with a head needs its
        // ENDTAB first.
        if (m_tableOpen && !m_tableHeadless) {
            return fail(failure, index, true, "\"ENDTAB\" erwartet, \"TABLE\" gefunden");
        }
        if (m_tableOpen) {
            closeTable(objectIndex, false);
        }
        m_document.m_tables.push_back(DxfTable{objectIndex, objectIndex + 1, 0, kDxfNoObject});
        m_tableOpen = true;
        m_tableHeadless = false;
    } else if (isValue(group, "ENDTAB")) {
        // An ENDTAB where no table is open ends nothing; it is kept as read.
        if (m_tableOpen) {
            closeTable(objectIndex, true);
        }
    } else if (!m_tableOpen || (m_tableHeadless && !isValue(group, openTableType()))) {
        // Records without a head form a table of each type they come in.
        if (m_tableOpen) {
            closeTable(objectIndex, false);
        }
        // The record itself is the first of its table, hence objectIndex and not the one after it.
        // LAYER, LAYER, LTYPE without heads give two tables, the first with 2 records.
        m_document.m_tables.push_back(DxfTable{kDxfNoObject, objectIndex, 0, kDxfNoObject});
        m_tableOpen = true;
        m_tableHeadless = true;
    }
    return true;
}

// Meant for a headless table, whose first record was appended right after the table was opened; a
// table with a head may not have a record yet.
const char* DxfDocumentBuilder::openTableType() const {
    return m_document.type(m_document.m_objects[m_document.m_tables.back().firstRecord]);
}

void DxfDocumentBuilder::closeTable(uint32_t objectIndex, bool withEnd) {
    DxfTable& table = m_document.m_tables.back();
    // objectIndex is the object about to be appended and is not counted: records from 6 with the
    // ENDTAB at 9 make 3.
    table.recordCount = objectIndex - table.firstRecord;
    table.endObject = withEnd ? objectIndex : kDxfNoObject;
    m_tableOpen = false;
}

// A table without its head counts once for its name, unless a table of that name
// has one; every other record that is not in the one table of its name with a head
// counts as a record outside its table.
void DxfDocumentBuilder::countTableRepairs() {
    DxfReadRepairs& repairs = m_document.m_repairs;
    const std::vector<DxfTable>& tables = m_document.m_tables;
    for (size_t t = 0; t < tables.size(); ++t) {
        const std::string name = m_document.tableName(tables[t]);
        const DxfTable* home = m_document.table(name.c_str());
        const bool headless = tables[t].tableObject == kDxfNoObject;
        if (headless && home == &tables[t]) {
            ++repairs.tableHeads;
        }
        for (uint32_t i = tables[t].firstRecord; i < tables[t].firstRecord + tables[t].recordCount;
             ++i) {
            const char* type = m_document.type(m_document.m_objects[i]);
            // A record of the table's own type, in whatever case, needs no second lookup. An LTYPE
            // record inside the LAYER table is looked up under LTYPE, does not lead back to this
            // table and is counted.
            const DxfTable* own = _stricmp(type, name.c_str()) == 0 ? home : m_document.table(type);
            repairs.recordsOutsideTable += own != &tables[t] ? 1 : 0;
        }
    }
}

bool DxfDocumentBuilder::closeObject(DxfReadFailure& failure) {
    if (!m_objectOpen) {
        return true;
    }
    m_objectOpen = false;
    DxfObject& object = m_document.m_objects.back();
    // The group that ended the object is already stored, hence the - 1: an object from group 10,
    // ended by group 14, has 15 - 1 - 10 = 4 groups.
    object.groupCount = m_document.m_groups.size() - 1 - object.firstGroup;
    if (m_countsEntity && !m_counts.check(failure)) {
        return false;
    }
    // Comes last, so that the listener gets an object with its final count and with its announced
    // counts checked.
    if (m_telling) {
        m_listener->entityRead(uint32_t(m_document.m_objects.size() - 1), object);
    }
    return true;
}

// index is the first group past the variable. With no variable open this does nothing, so callers
// need not test.
void DxfDocumentBuilder::closeHeaderVariable(uint32_t index) {
    if (m_variableOpen) {
        DxfHeaderVariable& variable = m_document.m_header.back();
        variable.groupCount = index - variable.firstGroup;
        m_variableOpen = false;
    }
}

bool DxfDocumentBuilder::endSection(uint32_t index, DxfReadFailure& failure) {
    if (m_tableOpen && !m_tableHeadless) {
        return fail(failure, index, true, "\"ENDTAB\" erwartet, \"ENDSEC\" gefunden");
    }
    // Records without a head have no ENDTAB to wait for; the end of the section closes their
    // table.
    if (m_tableOpen) {
        closeTable(uint32_t(m_document.m_objects.size()), false);
    }
    if (m_blockOpen) {
        return fail(failure, index, true, "\"ENDBLK\" erwartet, \"ENDSEC\" gefunden");
    }
    DxfSection& section = m_document.m_sections.back();
    // Counts the SECTION and the ENDSEC too: from group 0 to group 9 makes 10.
    section.groupCount = index + 1 - section.firstGroup;
    section.objectCount = uint32_t(m_document.m_objects.size()) - section.firstObject;
    // A later ENTITIES section stays in m_sections, but m_entities keeps the range of the first.
    if (m_kind == Kind::Entities && !m_entitiesSeen) {
        m_document.m_entities = DxfObjectRange{section.firstObject, section.objectCount};
        m_entitiesSeen = true;
        m_telling = false;
    }
    m_afterHeader = m_kind == Kind::Header;
    m_judgement = Judgement::Strict;
    m_state = State::BeforeSection;
    return true;
}

void DxfDocumentBuilder::chooseEncoding(DxfReadDocument& document) {
    document.m_decoder.chooseFor(document.release(), document.headerText("$DWGCODEPAGE"));
}

bool DxfDocumentBuilder::finish(unsigned long lastLine, DxfReadFailure& failure) {
    const char* expected = nullptr;
    switch (m_state) {
    case State::Complete:
        countTableRepairs();
        // giveHandles and chooseEncoding both ask for the release, so they run after this.
        takeRelease();
        giveHandles();
        // A listener that was told may still be decoding texts on its own thread, so the encoding
        // is left alone here.
        if (!m_told) {
            chooseEncoding(m_document);
        }
        return true;
    case State::BeforeSection:
        expected = "\"EOF\"";
        break;
    case State::SectionName:
        expected = "Gruppencode 2 (Name des Abschnitts)";
        break;
    case State::InSection:
        // An open table or block is named before the section, as it has to end first.
        expected = m_tableOpen ? "\"ENDTAB\"" : m_blockOpen ? "\"ENDBLK\"" : "\"ENDSEC\"";
        break;
    }
    failure.line = lastLine + 1;
    failure.what = std::string(expected) + " erwartet, Dateiende gefunden";
    return false;
}
