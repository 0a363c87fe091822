// The structure of a DXF file, taken group by group as the groups are read:
// sections, header variables, tables and their records, blocks and their entities,
// the objects and what the host asks of them first. A group that breaks the
// structure ("ENDSEC" missing before the next "SECTION", a BLOCK inside a block,
// ...) stops the reading with its line; what careful readers mend is mended in
// the views and counted (DxfReadRepairs): handles empty, missing or given twice,
// variables after the HEADER's ENDSEC, tables without their head, records outside
// their table.
#pragma once
#include "dxfread/dxf_announced_counts.h"
#include "dxfread/dxf_read_document.h"
#include "dxfread/dxf_read_failure.h"

// Told, on the thread that reads, of the objects of the file's first ENTITIES
// section as each is complete, so that another thread can make something of them
// while the rest of the file is read. Of the document it may read, until the
// reading ends, only the groups of the objects it was told of (dxf_group_store.h)
// and its encoding, chosen before the section begins from the header read so far.
class DxfEntityListener {
public:
    virtual ~DxfEntityListener() = default;
    // The section begins; everything before it is read.
    virtual void entitiesBegin(const DxfReadDocument& document) = 0;
    // An object of the section, with its index in objects().
    virtual void entityRead(uint32_t index, const DxfObject& object) = 0;
    // The reading failed and the document is about to end: returns once nothing
    // reads it any more.
    virtual void documentEnds() = 0;
};

class DxfDocumentBuilder {
public:
    explicit DxfDocumentBuilder(DxfReadDocument& document, DxfEntityListener* listener = nullptr)
        : m_document(document), m_listener(listener) {}
    DxfDocumentBuilder(const DxfDocumentBuilder&) = delete;
    DxfDocumentBuilder& operator=(const DxfDocumentBuilder&) = delete;

    // The groups come from a binary DXF file, which a save writes back as one.
    void readingBinary() { m_document.m_binary = true; }
    // Where the groups of the document are stored as they are read.
    DxfGroupStore& groups() { return m_document.m_groups; }
    // The group just stored with that index; false with the failure set when it
    // breaks the file's structure.
    bool add(uint32_t index, DxfReadFailure& failure);
    // How the value of the next group must fit its group code: not at all inside a
    // section the host does not know, which it neither reads nor judges; in the
    // header a variable keeps a value of another kind than its group code's, as
    // careful readers keep it ($XCLIPFRAME written as a 290 of 2).
    enum class Judgement { Strict, Header, None };
    Judgement judgement() const { return m_judgement; }
    // True once the group 0 "EOF" was taken: nothing after it belongs to the drawing.
    bool complete() const { return m_state == State::Complete; }
    // The end of the file after line lastLine: false unless it came after "EOF".
    // The encoding of a document told to a listener is chosen again by its owner
    // with this, once the reading has ended: the header may have come after the
    // entities, or not at all.
    bool finish(unsigned long lastLine, DxfReadFailure& failure);
    static void chooseEncoding(DxfReadDocument& document);

private:
    enum class State { BeforeSection, SectionName, InSection, Complete };
    // Other: CLASSES and OBJECTS, which hold objects only. Unknown: a section of
    // another name (THUMBNAILIMAGE, ACDSDATA, an application's own), kept as read:
    // groups may come before its first object, and no value of it is judged.
    enum class Kind { Header, Tables, Blocks, Entities, Other, Unknown };

    bool betweenSections(uint32_t index, const DxfGroup& group, DxfReadFailure& failure);
    bool startObject(uint32_t index, const DxfGroup& group, DxfReadFailure& failure);
    bool startTableObject(uint32_t index, uint32_t objectIndex, const DxfGroup& group,
                          DxfReadFailure& failure);
    // The type of the first record of the table open without its head.
    const char* openTableType() const;
    void closeTable(uint32_t objectIndex, bool withEnd);
    void countTableRepairs();
    // A new handle for every object whose handle is empty, missing or, after the
    // first, one another object has (dxf_given_handles.cpp).
    void giveHandles();
    // dxf_taken_release.cpp
    void takeRelease();
    bool closeObject(DxfReadFailure& failure);
    bool endSection(uint32_t index, DxfReadFailure& failure);
    void closeHeaderVariable(uint32_t index);
    bool noteGroup(uint32_t index, const DxfGroup& group, DxfReadFailure& failure);
    bool fail(DxfReadFailure& failure, uint32_t index, bool valueLine, const std::string& what);

    DxfReadDocument& m_document;
    DxfEntityListener* m_listener;
    // Inside the first ENTITIES section, told to m_listener.
    bool m_telling = false;
    bool m_told = false;
    State m_state = State::BeforeSection;
    Kind m_kind = Kind::Other;
    // Set as the reader enters and leaves a section or a header variable.
    Judgement m_judgement = Judgement::Strict;
    bool m_objectOpen = false;
    bool m_variableOpen = false;
    bool m_tableOpen = false;
    // The open table is one of records without their TABLE head.
    bool m_tableHeadless = false;
    // The last section was the HEADER: variables may follow its ENDSEC.
    bool m_afterHeader = false;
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
