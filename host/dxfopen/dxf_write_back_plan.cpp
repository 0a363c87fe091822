/*
 * Works out, before a byte is written, what a write-back changes and adds and which handle each
 * added thing gets. The planner's plan() first settles the form of the file, then gathers new
 * layers, linetypes and entities, and last deals out handles in one rising sequence that ends in
 * the seed for $HANDSEED. The steps share the plan and read what earlier ones put there, so their
 * order matters.
 */
#include "dxfopen/dxf_write_back_plan.h"
#include "dxfcodes/dxf_record_codes.h"
#include "dxfopen/dxf_r12_form.h"
#include "dxfopen/dxf_values.h"
#include "dxfwrite/dxf_entity_walk.h"
#include "dxfwrite/dxf_tables.h"

#include <string.h>
#include <unordered_set>

// Compares the entity with the values noted when it was read, so a look changed and then set back
// counts as unchanged. The result points into the entity's own data and must not outlive it.
DxfLookChange dxfLookChange(const AcDbEntity& entity, const DxfEntityLink& link) {
    const HostSide::EntityData& data = HostSide::data(entity);
    return DxfLookChange{&data, data.layer != link.layerAsRead, data.colorIndex != link.colorAsRead,
                         !dxfSameLinetype(data.linetype, link.linetypeAsRead),
                         data.lineWeight != link.lineWeightAsRead};
}

// Falls back to layer 0 for an id without a layer or a layer without a name, so there is a name to
// write in each case.
std::string DxfWriteBackSource::layerName(AcDbObjectId id) const {
    const AcDbLayerTableRecord* layer = impl.layerById(id);
    const char* name = nullptr;
    if (!layer || layer->getName(name) != Acad::eOk || !name) {
        return "0";
    }
    return name;
}

namespace {

// Fills one plan in one run. The plan must be fresh, since the steps append to its lists and add
// to newBlocks.
class DxfWriteBackPlanner {
public:
    DxfWriteBackPlanner(const DxfWriteBackSource& source, DxfWriteBackPlan& plan)
        : m_source(source), m_doc(source.doc), m_plan(plan) {}

    void plan(DxfSaveRelease release);

private:
    bool isPlainLayerZero(const AcDbLayerTableRecord& layer) const;
    void planGivenHandles();
    void planLayers();
    void planLinetypes();
    void planEntities();
    // This step and planUpgrade advance next by reference, so that the following step starts at
    // the first unused handle. planAddedHandles takes a copy, as it comes last and leaves the end
    // of the sequence in the plan's seed.
    void planAddedSections(DxfHandle& next);
    void planUpgrade(DxfHandle& next);
    void planAddedHandles(DxfHandle next);

    const DxfWriteBackSource& m_source;
    const DxfReadDocument& m_doc;
    DxfWriteBackPlan& m_plan;
};

// Layer 0 as every reader takes it when a file lacks it, which a file of release
// 12 need not have.
bool DxfWriteBackPlanner::isPlainLayerZero(const AcDbLayerTableRecord& layer) const {
    HostLayerInfo info;
    fillLayerInfo(m_source.drawing, layer, &info);
    return strcmp(info.name, "0") == 0 && info.colorIndex == 7 && !info.off && !info.frozen &&
           !info.locked && dxfSameName(info.linetype, "Continuous") && !info.description[0];
}

// Keys each handle the reader gave by the group where it is to be written. An object with a handle
// group is keyed by that group and keeps its code. One without is keyed by its first group, with
// code 105 for a DIMSTYLE and 5 for other types.
void DxfWriteBackPlanner::planGivenHandles() {
    if (!m_doc.handlesGiven()) {
        return;
    }
    for (uint32_t i = 0; i < m_doc.objects().size(); ++i) {
        const DxfHandle given = m_doc.givenHandle(i);
        if (given == 0) {
            continue;
        }
        const DxfObject& object = m_doc.objects()[i];
        if (object.handleGroup != kDxfNoGroup) {
            m_plan.givenHandles[object.handleGroup] =
                DxfGivenHandle{given, m_source.groups[object.handleGroup].code, true};
        } else {
            const int code = strcmp(m_doc.type(object), "DIMSTYLE") == 0 ? 105 : 5;
            m_plan.givenHandles[object.firstGroup] = DxfGivenHandle{given, code, false};
        }
    }
}

void DxfWriteBackPlanner::planLayers() {
    const HostSide::DatabaseImpl& impl = m_source.impl;
    std::unordered_map<const AcDbLayerTableRecord*, uint32_t> recordOfLayer;
    for (const DxfLayerLink& link : m_source.links.layers) {
        const AcDbLayerTableRecord* layer = impl.layerById(link.layer);
        // A layer without a record in the file is left out of the map and so counts as new below.
        if (layer && link.record != kDxfNoGroup) {
            recordOfLayer[layer] = link.record;
            m_plan.layerOfRecord[link.record] = layer;
        }
    }
    for (const AcDbLayerTableRecord* layer : HostSide::index(*impl.table).inOrder) {
        if (!recordOfLayer.count(layer) && !(m_plan.r12Form && isPlainLayerZero(*layer))) {
            m_plan.newLayers.push_back(layer);
        }
        // A description on any layer, read or new, calls for the application's record. The loop
        // over APPID below takes this back when the file has it already, so it has to run
        // afterwards.
        m_plan.newAppId = m_plan.newAppId || layer->description()[0];
    }
    for (uint32_t i : m_doc.tableRecords("LAYER")) {
        // A new layer takes the plot style of the first one that names it by handle.
        m_plan.plotStyle =
            dxfReferenceAt(m_doc, m_doc.findGroup(m_doc.objects()[i], kDxfLayer.plotStyle));
        // A layer record without a usable reference gives 0 and the search goes on; with none
        // found, plotStyle stays 0.
        if (m_plan.plotStyle) {
            break;
        }
    }
    for (uint32_t i : m_doc.tableRecords("APPID")) {
        if (dxfSameName(m_doc.name(m_doc.objects()[i]), kDxfLayerDescriptionApp)) {
            m_plan.newAppId = false;
        }
    }
}

void DxfWriteBackPlanner::planLinetypes() {
    std::unordered_set<std::string> inFile;
    for (uint32_t i : m_doc.tableRecords("LTYPE")) {
        // Names are brought into the host's encoding and upper case before comparing, so a
        // linetype that differs from the file's only in case is not added a second time.
        inFile.insert(dxfUpper(m_doc.hostText(m_doc.name(m_doc.objects()[i]))));
    }
    for (const AcDbLinetypeTableRecord* linetype :
         HostSide::index(*m_source.impl.linetypes).inOrder) {
        const char* name = nullptr;
        if (linetype->getName(name) == Acad::eOk && name && !inFile.count(dxfUpper(name))) {
            m_plan.newLinetypes.push_back(linetype);
        }
    }
}

void DxfWriteBackPlanner::planEntities() {
    const std::vector<AcDbEntity*>& entities = m_source.entities;
    // The links and the first entities run in parallel: entity k came from link k, and those from
    // index read on were drawn by the host. With 10 links and 12 entities, 0 to 9 are checked for
    // changes and 10 and 11 are new.
    const size_t read = m_source.links.entities.size();
    for (size_t k = 0; k < read && k < entities.size(); ++k) {
        if (m_source.changeOf(k).any()) {
            m_plan.changedEntities[m_source.links.entities[k].object] = k;
        }
    }
    // Needs changedEntities complete, as it looks there for dimensions that changed layer.
    m_plan.movedWithDimension = dxfMovedWithDimension(m_source, m_plan.changedEntities);
    // An entity the host drew keeps the handle it was given, so that the drawing
    // and the file agree; the handle is made now for one that has none yet.
    for (size_t k = read; k < entities.size(); ++k) {
        m_plan.newEntityHandles.push_back(dxfHexValue(entities[k]->handle()));
    }
    // Counts the entities that are written with a block of their own. planAddedHandles repeats
    // this walk with the same numbersTaken, and the two must agree, because newBlocks sets how
    // many record handles lie before the running ones.
    for (EntityWalk walk(m_source.newEntities, m_plan.numbersTaken); walk.next();) {
        m_plan.newBlocks += !walk.entity().block.empty();
    }
}

// The sections a file before release 2000 lacks (dxfAddedSections) and the
// handles of what they hold.
void DxfWriteBackPlanner::planAddedSections(DxfHandle& next) {
    m_plan.added = dxfAddedSections(m_doc);
    const DxfAddedSections& added = m_plan.added;
    DxfAddedHandles& h = m_plan.addedHandles;
    if (added.tables) {
        for (DxfHandle* handle :
             {&h.vportTable, &h.linetypeTable, &h.layerTable, &h.styleTable, &h.viewTable,
              &h.ucsTable, &h.appIdTable, &h.dimStyleTable, &h.byBlock, &h.byLayer,
              &h.standardStyle, &h.appIdAcad, &h.appIdDescription, &h.standardDimStyle}) {
            *handle = next++;
        }
    }
    if (added.appIds) {
        for (DxfHandle* handle : {&h.appIdTable, &h.appIdAcad, &h.appIdDescription}) {
            *handle = next++;
        }
    }
    if (added.blocks || added.layoutBlocks) {
        // Replaces model and paper space handles set before, so whatever refers to them has to be
        // planned after this step.
        m_plan.modelSpace = next++;
        m_plan.paperSpace = next++;
        for (DxfHandle* handle : {&h.modelBlock, &h.modelEnd, &h.paperBlock, &h.paperEnd}) {
            *handle = next++;
        }
    }
}

void DxfWriteBackPlanner::planUpgrade(DxfHandle& next) {
    DxfR12UpgradeHandles& handles = m_plan.upgradeHandles;
    planDxfR12Records(m_doc, handles, m_plan.modelSpace, m_plan.paperSpace, next);
    planAddedSections(next);
    // Comes after planAddedSections because it takes the model and paper space handles, which that
    // step may have just replaced.
    planDxfR12Objects(handles, m_plan.modelSpace, m_plan.paperSpace, next);
    // Overrides the plot style planLayers found, so new layers refer to the one the upgrade adds.
    m_plan.plotStyle = handles.objects.normalPlotStyle;
}

// The handles of what the drawing gained, from next on.
void DxfWriteBackPlanner::planAddedHandles(DxfHandle next) {
    DxfWriteBackPlan& p = m_plan;
    // The sequence is layers, linetypes and application record, then block records, then block
    // contents. From 256 with 2 layers, 1 linetype, the application record and 1 block,
    // firstBlockRecord is 260 and firstRunning 261; a block with 4 parts takes 2 + 4 handles, so
    // the seed is 267.
    p.firstAdded = next;
    p.layerTable.added = int(p.newLayers.size());
    p.linetypeTable.added = int(p.newLinetypes.size());
    p.appIdTable.added = p.newAppId ? 1 : 0;
    p.blockRecordTable.added = p.newBlocks;
    p.firstBlockRecord = p.firstAdded + DxfHandle(p.newLayers.size() + p.newLinetypes.size()) +
                         DxfHandle(p.appIdTable.added);
    p.firstRunning = p.firstBlockRecord + DxfHandle(p.newBlocks);
    DxfHandle running = p.firstRunning;
    for (EntityWalk walk(m_source.newEntities, p.numbersTaken); walk.next();) {
        if (!walk.entity().block.empty()) {
            running += 2 + DxfHandle(walk.entity().shape.parts.size());
        }
    }
    p.seed = running;
    if (p.r12Form) {
        // Each closed polyline it adds is a POLYLINE with its parts there.
        p.firstPolylinePart = p.seed;
        for (EntityWalk walk(m_source.newEntities, p.numbersTaken); walk.next();) {
            const EntityShape& shape = walk.entity().shape;
            for (const DxfPrimitive& part : shape.parts) {
                // All parts of an entity with a block are looked at, but of one without only the
                // first, and only if the entity is itself a closed polyline.
                const bool drawn =
                    !walk.entity().block.empty() ||
                    (shape.kind == EntityShape::kClosedPolyline && &part == &shape.parts.front());
                if (drawn && part.kind == DxfPrimitive::kClosedPolyline) {
                    p.seed += kDxfR12PolylineHandles;
                }
            }
        }
    }
}

// The form flags come before planLayers, which treats layer 0 by r12Form, and numbersTaken before
// planEntities, which walks with it.
void DxfWriteBackPlanner::plan(DxfSaveRelease release) {
    planGivenHandles();
    const bool release12 = isDxfBeforeRelease2000(m_doc);
    // An old file is also upgraded when it lacks sections its own form needs, whatever release was
    // asked for. For a file of release 2000 or later both flags stay false.
    m_plan.upgrade = release12 && (release == DxfSaveRelease::R2000 || !dxfHoldsOwnSections(m_doc));
    m_plan.r12Form = release12 && !m_plan.upgrade;
    m_plan.fileHandles = dxfHighestHandle(m_doc) != 0;
    const DxfSection* header = m_doc.section("HEADER");
    for (const DxfHeaderVariable& variable : m_doc.headerVariables()) {
        // Variables that start past the end of the header section are gathered into one range,
        // from the first of them to the end of the last. Two at groups 50 and 52, of 2 and 3
        // groups, give first 50 and count 5. A count of 0 means there are none.
        if (header && variable.firstGroup >= header->firstGroup + header->groupCount) {
            DxfObjectRange& moved = m_plan.variablesAfterHeader;
            moved.first = moved.count ? moved.first : variable.firstGroup;
            moved.count = variable.firstGroup + variable.groupCount - moved.first;
        }
    }
    m_plan.modelSpace = dxfModelSpaceRecord(m_doc);
    m_plan.numbersTaken = dxfBlockNumbersTaken(m_doc);
    m_plan.layerTable.table = m_doc.table("LAYER");
    m_plan.linetypeTable.table = m_doc.table("LTYPE");
    m_plan.appIdTable.table = m_doc.table("APPID");
    m_plan.blockRecordTable.table = m_doc.table("BLOCK_RECORD");
    planLayers();
    planLinetypes();
    planEntities();
    // Only a file whose handles fit the writer is written back (dxfWriteBackLacks):
    // the first after it is at most kDxfHighestFileHandle, and what the drawing drew
    // since took the handles from there on.
    const DxfHandle first = dxfFirstHandleAfterFile(m_doc);
    const HostSide::DatabaseImpl& impl = m_source.impl;
    // Read after planEntities, whose handle() calls may still make handles. The larger value keeps
    // added handles above both the file's and the drawing's.
    DxfHandle next = impl.nextHandle > first ? impl.nextHandle : first;
    if (m_plan.upgrade) {
        planUpgrade(next);
    } else if (!release12) {
        // Of release 2000 or later only the header may be added, which takes no handle;
        // a file of release 12 in its own form gets what it lacks by writeMissingTables.
        m_plan.added = dxfAddedSections(m_doc);
    }
    planAddedHandles(next);
}

} // namespace

// The plan keeps pointers to the drawing's layers and linetypes and indexes into its entities, so
// the drawing must stay unchanged until the plan has been written.
DxfWriteBackPlan planDxfWriteBack(const DxfWriteBackSource& source, DxfSaveRelease release) {
    DxfWriteBackPlan plan;
    DxfWriteBackPlanner(source, plan).plan(release);
    return plan;
}
