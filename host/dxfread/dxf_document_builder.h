// The structure of a DXF file, taken group by group as the groups are read:
// sections, header variables, tables and their records, blocks and their entities,
// the objects and what the host asks of them first. A group that breaks the
// structure ("ENDSEC" missing before the next "SECTION", a record outside its
// TABLE, ...) stops the reading with its line.
#pragma once
#include "dxfread/dxf_announced_counts.h"
#include "dxfread/dxf_read_document.h"
#include "dxfread/dxf_read_failure.h"

class DxfDocumentBuilder {
public:
    explicit DxfDocumentBuilder(DxfReadDocument& document) : m_document(document) {}
    DxfDocumentBuilder(const DxfDocumentBuilder&) = delete;
    DxfDocumentBuilder& operator=(const DxfDocumentBuilder&) = delete;

    // Where the groups of the document are stored as they are read.
    DxfGroupStore& groups() { return m_document.m_groups; }
    // The group just stored with that index; false with the failure set when it
    // breaks the file's structure.
    bool add(uint32_t index, DxfReadFailure& failure);
    // Whether the value of the next group must fit its group code: not inside a
    // section the host does not know, which it neither reads nor judges.
    bool judgesValues() const { return m_state != State::InSection || m_kind != Kind::Unknown; }
    // True once the group 0 "EOF" was taken: nothing after it belongs to the drawing.
    bool complete() const { return m_state == State::Complete; }
    // The end of the file after line lastLine: false unless it came after "EOF".
    bool finish(unsigned long lastLine, DxfReadFailure& failure);

private:
    enum class State { BeforeSection, SectionName, InSection, Complete };
    // Other: CLASSES and OBJECTS, which hold objects only. Unknown: a section of
    // another name (THUMBNAILIMAGE, ACDSDATA, an application's own), kept as read:
    // groups may come before its first object, and no value of it is judged.
    enum class Kind { Header, Tables, Blocks, Entities, Other, Unknown };

    bool startObject(uint32_t index, const DxfGroup& group, DxfReadFailure& failure);
    bool closeObject(DxfReadFailure& failure);
    bool endSection(uint32_t index, DxfReadFailure& failure);
    void closeHeaderVariable(uint32_t index);
    bool noteGroup(uint32_t index, const DxfGroup& group, DxfReadFailure& failure);
    bool fail(DxfReadFailure& failure, uint32_t index, bool valueLine, const std::string& what);

    DxfReadDocument& m_document;
    State m_state = State::BeforeSection;
    Kind m_kind = Kind::Other;
    bool m_objectOpen = false;
    bool m_variableOpen = false;
    bool m_tableOpen = false;
    bool m_blockOpen = false;
    bool m_entitiesSeen = false;
    int m_braceDepth = 0;
    bool m_inExtendedData = false;
    // Past the object's first group 100: its groups are those of its classes, where
    // a group 5 is data of the class, not the object's handle.
    bool m_inSubclass = false;
    bool m_countsEntity = false;
    bool m_dimensionStyle = false;
    DxfAnnouncedCounts m_counts;
};
