// The writer of an opened drawing back into its file's form (dxf_write_back.h):
// one pass over the groups as read that follows the plan (dxf_write_back_plan.h).
// In pieces: the sections and the header (dxf_write_back_writer.cpp), the table
// records (dxf_write_back_records.cpp), the entities as read with what changed
// (dxf_write_back_entities.cpp), the sections added to a file that lacks them
// (dxf_write_back_added.cpp); a release 12 file written as one of release 2000
// through DxfR12Upgrade (dxf_r12_upgrade.h), or in its own form with what is
// added in that release's form (dxf_r12_form.h).
#pragma once
#include "dxfwrite/dxf_stream.h"
#include "dxfopen/dxf_r12_form.h"
#include "dxfopen/dxf_r12_upgrade.h"
#include "dxfopen/dxf_text_encoding.h"
#include "dxfopen/dxf_write_back_plan.h"

#include <string>
#include <vector>

class DxfWriteBack {
public:
    DxfWriteBack(const DxfWriteBackSource& source, const DxfWriteBackPlan& plan, DxfSink& sink)
        : m_source(source), m_plan(plan), m_doc(source.doc), m_groups(source.groups),
          m_encoding(source.doc.decoder().codePage()), m_dxf(sink, &m_encoding),
          m_nextPolylinePart(plan.firstPolylinePart), m_r12Upgrade(*this, source, plan) {}

    // False when the sink refused a write.
    bool write();

    // What the pieces of the writer share: the stream, a group as read (with the
    // handle the reader gave in its place or after it), a range of them.
    DxfStream& stream() { return m_dxf; }
    void raw(uint32_t group) {
        if (!m_plan.givenHandles.empty()) {
            rawWithGivenHandle(group);
            return;
        }
        m_dxf.raw(m_groups[group].code, m_groups[group].text, m_groups[group].size);
    }
    void rawRange(uint32_t first, uint32_t end) {
        for (uint32_t i = first; i < end && !m_dxf.failed(); ++i) {
            raw(i);
        }
    }
    void writeLayerBack(const DxfObject& record, const AcDbLayerTableRecord& layer);
    // The groups every entity has, as read but for what changed (change null: as read).
    void writeCommon(const std::vector<uint32_t>& groups, const DxfLookChange* change);
    // The records the drawing added to the table, before its ENDTAB.
    void writeAdditions(DxfStream& dxf, const DxfTable& table);
    // What changed of the object at index, in change: an entity whose layer or look
    // changed, or one of a moved dimension's block; null for every other object.
    const DxfLookChange* changeOf(uint32_t index, DxfLookChange& change) const;

private:
    void rawWithGivenHandle(uint32_t group);
    void writeSection(const DxfSection& section);
    void writeHeader(const DxfSection& section);
    // growsTables: the new records of a table go in at its end (false for the
    // last record of a table without ENDTAB, after which they follow).
    void writeObject(uint32_t index, bool growsTables = true);
    void writeTableHead(const DxfObject& object, int records);
    // The records the drawing added to a table (one of the plan's layerTable ...),
    // owned by the table of that handle.
    void writeNewRecords(DxfStream& dxf, const DxfGrownTable& grown, DxfHandle owner);
    // The sections a file before release 2000 lacks (dxf_write_back_added.cpp):
    // those that go before the section of that name (null: the end of the file).
    void writeAddedBefore(const char* sectionName);
    void writeAddedHeader();
    void writeAddedTables();
    void writeAddedBlocks();
    void writeAddedAppIds();
    void writeAddedLayoutBlocks();
    // What the host adds, written by write into dxf; in a file of release 12 kept
    // in its form, in that form.
    template <class Write> void added(Write write) {
        if (!m_plan.r12Form) {
            write(m_dxf);
            return;
        }
        DxfHeldText held;
        DxfStream dxf(held, &m_encoding);
        write(dxf);
        dxf.finish();
        DxfR12Form(m_dxf, m_plan.fileHandles, m_nextPolylinePart).write(held.text());
    }
    // The tables of release 12 a file lacks that get records (no handle for their head).
    void writeMissingTables();
    void writeEntityBack(const DxfObject& object, const DxfLookChange& change);
    void writeNewBlocks(DxfStream& dxf);
    void writeNewEntities(DxfStream& dxf);

    const DxfWriteBackSource& m_source;
    const DxfWriteBackPlan& m_plan;
    const DxfReadDocument& m_doc;
    const DxfGroupStore& m_groups;
    DxfFileTextEncoding m_encoding;
    DxfStream m_dxf;
    // In a file of release 12 kept in its form: the next handle for the parts of
    // the closed polylines it adds.
    DxfHandle m_nextPolylinePart;
    // Which of the sections the plan adds are written.
    DxfAddedSections m_addedWritten;
    DxfR12Upgrade m_r12Upgrade;
};
