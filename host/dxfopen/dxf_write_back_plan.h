// What a save of an opened drawing writes back, planned before its first group
// goes out: what of the read file changed (layers, entities, the blocks of moved
// dimensions), what the drawing gained since (layers, linetypes, the description's
// application, entities and their blocks), the sections added to a file that lacks
// them, and the handle of each object the save adds. The writer
// (dxf_write_back_writer.h) follows the plan group by group.
#pragma once
#include "drawing/database_impl.h"
#include "drawing/host_side.h"
#include "drawing/record_info.h"
#include "dxfwrite/dxf_source.h"
#include "dxfopen/dxf_r12_upgrade.h"
#include "dxfopen/dxf_read_facts.h"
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

// What of an entity's layer and look changed since it was read.
struct DxfLookChange {
    const HostSide::EntityData* data;
    bool layer;
    bool color;
    bool linetype;
    bool weight;
    bool any() const { return layer || color || linetype || weight; }
};

// The one comparison of an entity's layer and look with what was read of it.
DxfLookChange dxfLookChange(const AcDbEntity& entity, const DxfEntityLink& link);

// What a write-back reads: the file as read, the drawing, and which of the
// drawing's records each object of the file became.
struct DxfWriteBackSource {
    DxfWriteBackSource(const DxfReadDocument& document, const DxfDrawingLinks& drawingLinks,
                       const AcDbDatabase& database)
        : doc(document), groups(document.groups()), links(drawingLinks), drawing(database),
          impl(HostSide::impl(database)), entities(HostSide::contents(*impl.modelSpace).entities),
          newEntities(entities, links.entities.size()) {}

    // The change of the entity at k of model space, one of those read.
    DxfLookChange changeOf(size_t k) const {
        return dxfLookChange(*entities[k], links.entities[k]);
    }
    // The name of the drawing's layer; "0" for none.
    std::string layerName(AcDbObjectId id) const;

    const DxfReadDocument& doc;
    const DxfGroupStore& groups;
    const DxfDrawingLinks& links;
    const AcDbDatabase& drawing;
    const HostSide::DatabaseImpl& impl;
    // Model space: the entities read (links.entities), then those drawn since.
    const std::vector<AcDbEntity*>& entities;
    DxfNewEntities newEntities;
};

// A table of the file that gets records: its handle, and how many it has then.
struct DxfGrownTable {
    const DxfTable* table = nullptr;
    int added = 0;
};

// A handle the reader gave (DxfReadDocument::givenHandle): in place of the
// object's own group 5 or 105 (replaces), or after its group 0 where it had none.
struct DxfGivenHandle {
    DxfHandle handle;
    int code;
    bool replaces;
};

// The handles of what the sections added to a file that lacks them hold (of the
// blocks, the records are the plan's modelSpace and paperSpace).
struct DxfAddedHandles {
    DxfHandle vportTable, linetypeTable, layerTable, styleTable, viewTable, ucsTable, appIdTable,
        dimStyleTable, byBlock, byLayer, standardStyle, appIdAcad, appIdDescription,
        standardDimStyle, modelBlock, modelEnd, paperBlock, paperEnd;
};

struct DxfWriteBackPlan {
    // How the file is written: one of release 12 as one of release 2000 (upgrade)
    // or in its own form (r12Form), which keeps no handles when it was read
    // without (fileHandles false).
    bool upgrade = false;
    bool r12Form = false;
    bool fileHandles = true;
    // The groups of the header variables read after the HEADER's ENDSEC, which are
    // written into it (DxfObjectRange as a range of groups here).
    DxfObjectRange variablesAfterHeader = {0, 0};
    // By group index.
    std::unordered_map<uint32_t, DxfGivenHandle> givenHandles;
    // The block records of model and paper space (the latter for an upgrade).
    DxfHandle modelSpace = 0;
    DxfHandle paperSpace = 0;
    // The highest number of the file's blocks, which new blocks must not take.
    int numbersTaken = 0;

    // What changed, by object index: the layer records with the drawing's layer,
    // the entities whose layer or look changed with their place in model space,
    // the entities of moved dimensions' blocks with the place of their dimension.
    std::unordered_map<uint32_t, const AcDbLayerTableRecord*> layerOfRecord;
    std::unordered_map<uint32_t, size_t> changedEntities;
    std::unordered_map<uint32_t, size_t> movedWithDimension;

    // What the drawing gained: the records, whether the description's application
    // is added, the plot style new layers name, the entities' handles and how many
    // blocks they draw; the tables that get the records.
    std::vector<const AcDbLayerTableRecord*> newLayers;
    std::vector<const AcDbLinetypeTableRecord*> newLinetypes;
    bool newAppId = false;
    DxfHandle plotStyle = 0;
    std::vector<DxfHandle> newEntityHandles;
    int newBlocks = 0;
    DxfGrownTable layerTable, linetypeTable, appIdTable, blockRecordTable;

    // The sections added to a file that lacks them, and the handles of what they hold.
    DxfAddedSections added;
    DxfAddedHandles addedHandles = {};
    // What a release 12 file lacks as one of release 2000.
    DxfR12UpgradeHandles upgradeHandles;

    // The handles of what is added: layers, linetypes, the application, the block
    // records, then the blocks as they are written; seed one past the last, but in
    // a file of release 12 kept in its form, where the parts of its closed polylines
    // take those from firstPolylinePart on.
    DxfHandle firstAdded = 0;
    DxfHandle firstBlockRecord = 0;
    DxfHandle firstRunning = 0;
    DxfHandle firstPolylinePart = 0;
    DxfHandle seed = 0;
};

DxfWriteBackPlan planDxfWriteBack(const DxfWriteBackSource& source, DxfSaveRelease release);

// The entities of the blocks of dimensions the drawing moved onto another layer
// (dxf_write_back_blocks.cpp), by object index, with the place of their dimension
// in model space; changedEntities as the plan has them.
std::unordered_map<uint32_t, size_t>
dxfMovedWithDimension(const DxfWriteBackSource& source,
                      const std::unordered_map<uint32_t, size_t>& changedEntities);
