// The writer of an opened drawing back into its file's form (dxf_write_back.h),
// in pieces: the plan of what is added and the sections (dxf_write_back.cpp), the
// table records (dxf_write_back_records.cpp), the entities as read with what
// changed (dxf_write_back_entities.cpp), a release 12 file written as one of
// release 2000 (dxf_r12_upgrade.cpp) or in its own form, what is added in that
// release's form (dxf_r12_form.h).
#pragma once
#include "drawing/database_impl.h"
#include "drawing/host_side.h"
#include "drawing/record_info.h"
#include "dxfwrite/dxf_objects.h"
#include "dxfwrite/dxf_source.h"
#include "dxfwrite/dxf_stream.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfopen/dxf_r12_form.h"
#include "dxfopen/dxf_text_encoding.h"
#include "dxfopen/dxf_write_back.h"
#include "dxfopen/kept_dxf_document.h"

#include <string>
#include <unordered_map>
#include <vector>

// The entities the host drew into the drawing after it was read, as the host's
// writer takes them.
class DxfNewEntities : public DxfDrawingSource {
public:
    DxfNewEntities(const std::vector<AcDbEntity*>& entities, size_t first)
        : m_entities(entities), m_first(first) {}
    int layerCount() const override { return 0; }
    bool layerAt(int, HostLayerInfo&) const override { return false; }
    int linetypeCount() const override { return 0; }
    bool linetypeAt(int, HostLinetypeInfo&) const override { return false; }
    bool entityAt(int index, HostEntityInfo& entity) const override {
        size_t at = m_first + size_t(index);
        if (index < 0 || at >= m_entities.size()) {
            return false;
        }
        fillEntityInfo(*m_entities[at], &entity);
        return true;
    }
    std::string currentLayer() const override { return std::string(); }

private:
    const std::vector<AcDbEntity*>& m_entities;
    size_t m_first;
};

// A table of the file that gets records: its handle, and how many it has then.
struct DxfGrownTable {
    const DxfTable* table = nullptr;
    int added = 0;
};

// What of an entity's layer and look changed since it was read.
struct DxfLookChange {
    const HostSide::EntityData* data;
    bool layer;
    bool color;
    bool linetype;
    bool weight;
    bool any() const { return layer || color || linetype || weight; }
};

class DxfWriteBack {
public:
    DxfWriteBack(const DxfReadDocument& document, const DxfDrawingLinks& links,
                 const AcDbDatabase& drawing, DxfSink& sink, DxfSaveRelease release)
        : m_release(release), m_doc(document), m_groups(document.groups()), m_links(links),
          m_drawing(drawing), m_impl(HostSide::impl(drawing)),
          m_encoding(document.decoder().codePage()), m_dxf(sink, &m_encoding),
          m_entities(HostSide::contents(*m_impl.modelSpace).entities),
          m_newEntities(m_entities, links.entities.size()) {}

    bool write();

private:
    void plan();
    bool isPlainLayerZero(const AcDbLayerTableRecord& layer) const;
    void planLayers();
    void planLinetypes();
    void planEntities();
    void planDimensionBlocks();
    // The change of an entity of a moved dimension's block (its layer alone), in
    // change; null for every other object.
    const DxfLookChange* movedWithDimension(uint32_t index, DxfLookChange& change) const;

    void raw(uint32_t group) {
        if (!m_givenHandles.empty()) {
            rawWithGivenHandle(group);
            return;
        }
        m_dxf.raw(m_groups[group].code, m_groups[group].text, m_groups[group].size);
    }
    // A handle the reader gave (DxfReadDocument::givenHandle) in place of the
    // object's own group 5 or 105, or after its group 0 where it had none.
    void planGivenHandles();
    void rawWithGivenHandle(uint32_t group);
    void rawRange(uint32_t first, uint32_t end) {
        for (uint32_t i = first; i < end && !m_dxf.failed(); ++i) {
            raw(i);
        }
    }
    void writeSection(const DxfSection& section);
    void writeHeader(const DxfSection& section);
    // growsTables: the new records of a table go in at its end (false for the
    // last record of a table without ENDTAB, after which they follow).
    void writeObject(uint32_t index, bool growsTables = true);
    void writeTableHead(const DxfObject& object, int records);
    void writeAdditions(DxfStream& dxf, const DxfTable& table);
    // The records the drawing added to a table (one of m_layerTable ...), owned by
    // the table of that handle.
    void writeNewRecords(DxfStream& dxf, const DxfGrownTable& grown, DxfHandle owner);
    // The sections a file before release 2000 lacks (dxf_write_back_added.cpp):
    // their handles, and those that go before the section of that name (null:
    // the end of the file).
    void planAddedSections(DxfHandle& next);
    void writeAddedBefore(const char* sectionName);
    void writeAddedHeader();
    void writeAddedTables();
    void writeAddedBlocks();
    void writeAddedAppIds();
    void writeAddedLayoutBlocks();
    // What the host adds, written by write into dxf; in a file of release 12 kept
    // in its form, in that form.
    template <class Write> void added(Write write) {
        if (!m_r12Form) {
            write(m_dxf);
            return;
        }
        DxfHeldText held;
        DxfStream dxf(held, &m_encoding);
        write(dxf);
        dxf.finish();
        DxfR12Form(m_dxf, m_fileHandles, m_nextPolylinePart).write(held.text());
    }
    // The tables of release 12 a file lacks that get records (no handle for their head).
    void writeMissingTables();
    void writeLayerBack(const DxfObject& record, const AcDbLayerTableRecord& layer);
    void writeCommon(const std::vector<uint32_t>& groups, const DxfLookChange* change);
    void writeEntityBack(const DxfObject& object, const DxfLookChange& change);
    // The release 12 file as one of release 2000 (dxf_r12_classes.h).
    void planUpgrade(DxfHandle& next);
    DxfHandle tableHandle(uint32_t tableObject) const;
    void writeUpgradedTableHead(const DxfTable& table, int records);
    void writeRecordHead(const DxfObject& record, DxfHandle owner);
    void writeUpgraded(const DxfObject& object, DxfHandle owner, const DxfLookChange* change);
    void writeUpgradedObject(uint32_t index, const char* section);
    void writeBlockRecordTable();
    void writeNewBlocks(DxfStream& dxf);
    void writeNewEntities(DxfStream& dxf);
    std::string layerName(AcDbObjectId id) const;

    const DxfSaveRelease m_release;
    const DxfReadDocument& m_doc;
    const DxfGroupStore& m_groups;
    const DxfDrawingLinks& m_links;
    const AcDbDatabase& m_drawing;
    const HostSide::DatabaseImpl& m_impl;
    DxfFileTextEncoding m_encoding;
    DxfStream m_dxf;
    const std::vector<AcDbEntity*>& m_entities;
    DxfNewEntities m_newEntities;

    // The groups of the header variables read after the HEADER's ENDSEC, which are
    // written into it (DxfObjectRange as a range of groups here).
    DxfObjectRange m_variablesAfterHeader = {0, 0};
    // By group index: the handle given, and whether it goes in place of that group
    // (else after it, the group 0 of an object that had none).
    struct GivenHandle {
        DxfHandle handle;
        int code;
        bool replaces;
    };
    std::unordered_map<uint32_t, GivenHandle> m_givenHandles;
    DxfHandle m_modelSpace = 0;
    int m_numbersTaken = 0;
    // A file of release 12, written as one of release 2000: the handles it lacks
    // (of its tables, the block records, the objects section), the record of each
    // block in file order, the entity that owns the parts after it.
    bool m_upgrade = false;
    // A file of release 12 written in its own form: whether it has handles (one
    // without keeps none), the next handle for the parts of added polylines.
    bool m_r12Form = false;
    bool m_fileHandles = true;
    DxfHandle m_nextPolylinePart = 0;
    std::unordered_map<uint32_t, DxfHandle> m_tableHandles;
    DxfHandle m_blockRecordTableHandle = 0;
    std::vector<DxfHandle> m_blockRecords;
    DxfHandle m_paperSpace = 0;
    DxfObjectHandles m_objectHandles = {};
    DxfHandle m_parent = 0;
    size_t m_block = 0;
    DxfGrownTable m_layerTable, m_linetypeTable, m_appIdTable, m_blockRecordTable;
    // The sections added to a file that lacks them, which of them are written, and
    // the handles of what they hold (of the blocks, the records are m_modelSpace
    // and m_paperSpace).
    DxfAddedSections m_added, m_addedWritten;
    struct DxfAddedHandles {
        DxfHandle vportTable, linetypeTable, layerTable, styleTable, viewTable, ucsTable,
            appIdTable, dimStyleTable, byBlock, byLayer, standardStyle, appIdAcad, appIdDescription,
            standardDimStyle, modelBlock, modelEnd, paperBlock, paperEnd;
    } m_addedHandles = {};
    // Layer records of the file by object index, with the drawing's layer.
    std::unordered_map<uint32_t, const AcDbLayerTableRecord*> m_layerOfRecord;
    // Entities whose layer or look changed, by object index: their place in model space.
    std::unordered_map<uint32_t, size_t> m_changedEntities;
    // Entities of the blocks of moved dimensions, by object index: the place of
    // their dimension in model space.
    std::unordered_map<uint32_t, size_t> m_movedWithDimension;
    std::vector<const AcDbLayerTableRecord*> m_newLayers;
    std::vector<const AcDbLinetypeTableRecord*> m_newLinetypes;
    bool m_newAppId = false;
    DxfHandle m_plotStyle = 0;
    std::vector<DxfHandle> m_newEntityHandles;
    int m_newBlocks = 0;
    // The handles of what is added: layers, linetypes, the application, the block
    // records, then the blocks as they are written; m_seed one past the last.
    DxfHandle m_firstAdded = 0;
    DxfHandle m_firstBlockRecord = 0;
    DxfHandle m_firstRunning = 0;
    DxfHandle m_seed = 0;
};

// The one comparison of an entity's layer and look with what was read of it.
DxfLookChange dxfLookChange(const AcDbEntity& entity, const DxfEntityLink& link);
