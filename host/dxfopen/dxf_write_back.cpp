#include "dxfopen/dxf_write_back.h"
#include "dxfopen/dxf_write_back_writer.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfopen/dxf_values.h"
#include "dxfwrite/dxf_entities.h"
#include "dxfwrite/dxf_entity_walk.h"
#include "dxfwrite/dxf_tables.h"

#include <string.h>
#include <unordered_set>

namespace {

// Whether a file of release 12 has the sections its own form is written in; one
// without them (its ENTITIES alone, as many programs write) is written as release
// 2000 with what a reader needs added around it.
bool holdsOwnSections(const DxfReadDocument& document) {
    for (const char* section : {"HEADER", "TABLES", "BLOCKS", "ENTITIES"}) {
        if (!document.section(section)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string DxfWriteBack::layerName(AcDbObjectId id) const {
    const AcDbLayerTableRecord* layer = m_impl.layerById(id);
    const char* name = nullptr;
    if (!layer || layer->getName(name) != Acad::eOk || !name) {
        return "0";
    }
    return name;
}

// Layer 0 as every reader takes it when a file lacks it, which a file of release
// 12 need not have.
bool DxfWriteBack::isPlainLayerZero(const AcDbLayerTableRecord& layer) const {
    HostLayerInfo info;
    fillLayerInfo(m_drawing, layer, &info);
    return strcmp(info.name, "0") == 0 && info.colorIndex == 7 && !info.off && !info.frozen &&
           !info.locked && dxfSameName(info.linetype, "Continuous") && !info.description[0];
}

void DxfWriteBack::planLayers() {
    std::unordered_map<const AcDbLayerTableRecord*, uint32_t> recordOfLayer;
    for (const DxfLayerLink& link : m_links.layers) {
        const AcDbLayerTableRecord* layer = m_impl.layerById(link.layer);
        if (layer && link.record != kDxfNoGroup) {
            recordOfLayer[layer] = link.record;
            m_layerOfRecord[link.record] = layer;
        }
    }
    for (const AcDbLayerTableRecord* layer : HostSide::index(*m_impl.table).inOrder) {
        if (!recordOfLayer.count(layer) && !(m_r12Form && isPlainLayerZero(*layer))) {
            m_newLayers.push_back(layer);
        }
        m_newAppId = m_newAppId || layer->description()[0];
    }
    for (uint32_t i : m_doc.tableRecords("LAYER")) {
        // A new layer takes the plot style of the first one that names it by handle.
        m_plotStyle =
            dxfReferenceAt(m_doc, m_doc.findGroup(m_doc.objects()[i], kDxfLayer.plotStyle));
        if (m_plotStyle) {
            break;
        }
    }
    for (uint32_t i : m_doc.tableRecords("APPID")) {
        if (dxfSameName(m_doc.name(m_doc.objects()[i]), kDxfLayerDescriptionApp)) {
            m_newAppId = false;
        }
    }
}

void DxfWriteBack::planLinetypes() {
    std::unordered_set<std::string> inFile;
    for (uint32_t i : m_doc.tableRecords("LTYPE")) {
        inFile.insert(dxfUpper(m_doc.hostText(m_doc.name(m_doc.objects()[i]))));
    }
    for (const AcDbLinetypeTableRecord* linetype : HostSide::index(*m_impl.linetypes).inOrder) {
        const char* name = nullptr;
        if (linetype->getName(name) == Acad::eOk && name && !inFile.count(dxfUpper(name))) {
            m_newLinetypes.push_back(linetype);
        }
    }
}

void DxfWriteBack::planEntities() {
    for (size_t k = 0; k < m_links.entities.size() && k < m_entities.size(); ++k) {
        if (dxfLookChange(*m_entities[k], m_links.entities[k]).any()) {
            m_changedEntities[m_links.entities[k].object] = k;
        }
    }
    planDimensionBlocks();
    // An entity the host drew keeps the handle it was given, so that the drawing
    // and the file agree; the handle is made now for one that has none yet.
    for (size_t k = m_links.entities.size(); k < m_entities.size(); ++k) {
        m_newEntityHandles.push_back(dxfHexValue(m_entities[k]->handle()));
    }
    for (EntityWalk walk(m_newEntities, m_numbersTaken); walk.next();) {
        m_newBlocks += !walk.entity().block.empty();
    }
}

void DxfWriteBack::planGivenHandles() {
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
            m_givenHandles[object.handleGroup] =
                GivenHandle{given, m_groups[object.handleGroup].code, true};
        } else {
            const int code = strcmp(m_doc.type(object), "DIMSTYLE") == 0 ? 105 : 5;
            m_givenHandles[object.firstGroup] = GivenHandle{given, code, false};
        }
    }
}

void DxfWriteBack::rawWithGivenHandle(uint32_t group) {
    auto given = m_givenHandles.find(group);
    if (given == m_givenHandles.end() || !given->second.replaces) {
        m_dxf.raw(m_groups[group].code, m_groups[group].text, m_groups[group].size);
    }
    if (given != m_givenHandles.end()) {
        m_dxf.handle(given->second.code, given->second.handle);
    }
}

void DxfWriteBack::plan() {
    planGivenHandles();
    const bool release12 = isDxfBeforeRelease2000(m_doc);
    m_upgrade = release12 && (m_release == DxfSaveRelease::R2000 || !holdsOwnSections(m_doc));
    m_r12Form = release12 && !m_upgrade;
    m_fileHandles = dxfHighestHandle(m_doc) != 0;
    const DxfSection* header = m_doc.section("HEADER");
    for (const DxfHeaderVariable& variable : m_doc.headerVariables()) {
        if (header && variable.firstGroup >= header->firstGroup + header->groupCount) {
            DxfObjectRange& moved = m_variablesAfterHeader;
            moved.first = moved.count ? moved.first : variable.firstGroup;
            moved.count = variable.firstGroup + variable.groupCount - moved.first;
        }
    }
    m_modelSpace = dxfModelSpaceRecord(m_doc);
    m_numbersTaken = dxfBlockNumbersTaken(m_doc);
    m_layerTable.table = m_doc.table("LAYER");
    m_linetypeTable.table = m_doc.table("LTYPE");
    m_appIdTable.table = m_doc.table("APPID");
    m_blockRecordTable.table = m_doc.table("BLOCK_RECORD");
    planLayers();
    planLinetypes();
    planEntities();
    // Only a file whose handles fit the writer is written back (dxfWriteBackLacks):
    // the first after it is at most kDxfHighestFileHandle, and what the drawing drew
    // since took the handles from there on.
    const DxfHandle first = dxfFirstHandleAfterFile(m_doc);
    DxfHandle next = m_impl.nextHandle > first ? m_impl.nextHandle : first;
    if (m_upgrade) {
        planUpgrade(next);
    } else if (!release12) {
        // Of release 2000 or later only the header may be added, which takes no handle;
        // a file of release 12 in its own form gets what it lacks by writeMissingTables.
        m_added = dxfAddedSections(m_doc);
    }
    m_firstAdded = next;
    m_layerTable.added = int(m_newLayers.size());
    m_linetypeTable.added = int(m_newLinetypes.size());
    m_appIdTable.added = m_newAppId ? 1 : 0;
    m_blockRecordTable.added = m_newBlocks;
    m_firstBlockRecord = m_firstAdded + DxfHandle(m_newLayers.size() + m_newLinetypes.size()) +
                         DxfHandle(m_appIdTable.added);
    m_firstRunning = m_firstBlockRecord + DxfHandle(m_newBlocks);
    DxfHandle running = m_firstRunning;
    for (EntityWalk walk(m_newEntities, m_numbersTaken); walk.next();) {
        if (!walk.entity().block.empty()) {
            running += 2 + DxfHandle(walk.entity().shape.parts.size());
        }
    }
    m_seed = running;
    if (m_r12Form) {
        // Each closed polyline it adds is a POLYLINE with its parts there.
        m_nextPolylinePart = m_seed;
        for (EntityWalk walk(m_newEntities, m_numbersTaken); walk.next();) {
            const EntityShape& shape = walk.entity().shape;
            for (const DxfPrimitive& part : shape.parts) {
                const bool drawn =
                    !walk.entity().block.empty() ||
                    (shape.kind == EntityShape::kClosedPolyline && &part == &shape.parts.front());
                if (drawn && part.kind == DxfPrimitive::kClosedPolyline) {
                    m_seed += kDxfR12PolylineHandles;
                }
            }
        }
    }
}

// Every variable as read but the handle seed, which is above every handle now,
// and the current layer, which is the drawing's; the variables read after the
// HEADER's ENDSEC are written into it, before its end.
void DxfWriteBack::writeHeader(const DxfSection& section) {
    const uint32_t end = section.firstGroup + section.groupCount;
    std::vector<uint32_t> groups;
    for (uint32_t i = section.firstGroup; i + 1 < end; ++i) {
        groups.push_back(i);
    }
    for (uint32_t i = m_variablesAfterHeader.first;
         i < m_variablesAfterHeader.first + m_variablesAfterHeader.count; ++i) {
        groups.push_back(i);
    }
    groups.push_back(end - 1);
    const size_t count = groups.size();
    const std::string current = layerName(m_drawing.clayer());
    bool seedWritten = false;
    bool currentWritten = false;
    // A file before release 2000 may lack its release, which it gets as it is
    // written as one of release 2000.
    const bool releaseMissing = m_upgrade && !m_doc.headerVariable("$ACADVER");
    for (size_t at = 0; at < count && !m_dxf.failed(); ++at) {
        const uint32_t i = groups[at];
        const bool isEnd = at + 1 == count;
        if (releaseMissing && at == 2) {
            m_dxf.text(9, "$ACADVER");
            m_dxf.text(1, kDxfFirstWrittenRelease);
        }
        // A file of release 12 without handles keeps none.
        if (isEnd && !seedWritten && (m_fileHandles || !m_r12Form)) {
            m_dxf.text(9, "$HANDSEED");
            m_dxf.handle(5, m_seed);
        }
        // Without the variable readers take layer 0.
        if (isEnd && !currentWritten && current != "0") {
            m_dxf.text(9, "$CLAYER");
            m_dxf.text(8, current);
        }
        raw(i);
        if (m_groups[i].code != 9) {
            continue;
        }
        const char* name = m_groups[i].text;
        // The value, when one follows before the section's end.
        const bool valued = at + 2 < count;
        const uint32_t value = valued ? groups[at + 1] : i;
        if (m_upgrade && strcmp(name, "$ACADVER") == 0) {
            m_dxf.text(1, kDxfFirstWrittenRelease);
        } else if (strcmp(name, "$HANDSEED") == 0) {
            seedWritten = true;
            if (valued && dxfHexValue(m_groups[value].text) == m_seed) {
                continue;
            }
            m_dxf.handle(5, m_seed);
        } else if (strcmp(name, "$CLAYER") == 0 && valued && m_groups[value].code != 9) {
            currentWritten = true;
            if (m_doc.hostText(value) == current) {
                continue;
            }
            m_dxf.text(m_groups[value].code, current);
        } else {
            continue;
        }
        // The value as read is left out; a comment among it stays.
        while (at + 2 < count && m_groups[groups[at + 1]].code != 9) {
            ++at;
            if (m_groups[groups[at]].code == kDxfComment) {
                raw(groups[at]);
            }
        }
    }
}

void DxfWriteBack::writeObject(uint32_t index, bool growsTables) {
    const DxfObject& object = m_doc.objects()[index];
    for (DxfGrownTable* grown :
         {&m_layerTable, &m_linetypeTable, &m_appIdTable, &m_blockRecordTable}) {
        if (growsTables && grown->table && grown->added) {
            if (index == grown->table->tableObject) {
                writeTableHead(object, int(grown->table->recordCount) + grown->added);
                return;
            }
            if (index == grown->table->endObject) {
                added([&](DxfStream& dxf) { writeAdditions(dxf, *grown->table); });
                rawRange(object.firstGroup, object.firstGroup + object.groupCount);
                return;
            }
            // A table read without its ENDTAB gets its new records after its last.
            if (grown->table->endObject == kDxfNoObject &&
                index + 1 == grown->table->firstRecord + grown->table->recordCount) {
                writeObject(index, false);
                added([&](DxfStream& dxf) { writeAdditions(dxf, *grown->table); });
                return;
            }
        }
    }
    auto layer = m_layerOfRecord.find(index);
    if (layer != m_layerOfRecord.end()) {
        writeLayerBack(object, *layer->second);
        return;
    }
    auto entity = m_changedEntities.find(index);
    if (entity != m_changedEntities.end()) {
        writeEntityBack(
            object, dxfLookChange(*m_entities[entity->second], m_links.entities[entity->second]));
        return;
    }
    DxfLookChange carried;
    if (movedWithDimension(index, carried)) {
        writeEntityBack(object, carried);
        return;
    }
    rawRange(object.firstGroup, object.firstGroup + object.groupCount);
}

void DxfWriteBack::writeNewBlocks(DxfStream& dxf) {
    DxfHandle next = m_firstRunning;
    int k = 0;
    for (EntityWalk walk(m_newEntities, m_numbersTaken); !m_dxf.failed() && walk.next();) {
        if (!walk.entity().block.empty()) {
            writeEntityBlock(dxf, walk.entity(), m_firstBlockRecord + DxfHandle(k++), next);
        }
    }
}

void DxfWriteBack::writeNewEntities(DxfStream& dxf) {
    size_t k = 0;
    for (EntityWalk walk(m_newEntities, m_numbersTaken); !m_dxf.failed() && walk.next(); ++k) {
        writeEntity(dxf, walk.entity(), m_newEntityHandles[k], m_modelSpace);
    }
}

void DxfWriteBack::writeSection(const DxfSection& section) {
    const std::string name = m_groups[section.firstGroup + 1].text;
    if (name == "HEADER") {
        writeHeader(section);
        return;
    }
    const uint32_t end = section.firstGroup + section.groupCount;
    const uint32_t firstObjectGroup =
        section.objectCount ? m_doc.objects()[section.firstObject].firstGroup : end - 1;
    rawRange(section.firstGroup, firstObjectGroup);
    if (m_added.layoutBlocks && name == "BLOCKS") {
        writeAddedLayoutBlocks();
    }
    for (uint32_t i = section.firstObject;
         i < section.firstObject + section.objectCount && !m_dxf.failed(); ++i) {
        m_upgrade ? writeUpgradedObject(i, name.c_str()) : writeObject(i);
    }
    if (m_upgrade && name == "TABLES") {
        if (m_added.appIds) {
            writeAddedAppIds();
        }
        writeBlockRecordTable();
    }
    if (m_r12Form && name == "TABLES") {
        writeMissingTables();
    }
    if (name == "BLOCKS") {
        added([&](DxfStream& dxf) { writeNewBlocks(dxf); });
    } else if (name == "ENTITIES") {
        added([&](DxfStream& dxf) { writeNewEntities(dxf); });
    }
    const uint32_t afterObjects =
        section.objectCount
            ? m_doc.objects()[section.firstObject + section.objectCount - 1].firstGroup +
                  m_doc.objects()[section.firstObject + section.objectCount - 1].groupCount
            : firstObjectGroup;
    rawRange(afterObjects, end);
}

bool DxfWriteBack::write() {
    plan();
    uint32_t at = 0;
    for (const DxfSection& section : m_doc.sections()) {
        // The variables after the HEADER's ENDSEC went into it.
        const DxfObjectRange& moved = m_variablesAfterHeader;
        if (moved.count && at <= moved.first && moved.first < section.firstGroup) {
            rawRange(at, moved.first);
            at = moved.first + moved.count;
            // The second ENDSEC that ended them has nothing to end now.
            if (at < section.firstGroup && m_groups[at].code == 0 &&
                strcmp(m_groups[at].text, "ENDSEC") == 0) {
                ++at;
            }
        }
        rawRange(at, section.firstGroup);
        writeAddedBefore(m_groups[section.firstGroup + 1].text);
        writeSection(section);
        at = section.firstGroup + section.groupCount;
        if (m_upgrade && strcmp(m_groups[section.firstGroup + 1].text, "HEADER") == 0) {
            writeClasses(m_dxf);
        }
        if (m_dxf.failed()) {
            break;
        }
    }
    writeAddedBefore(nullptr);
    if (m_upgrade) {
        writeObjects(m_dxf, m_objectHandles);
    }
    rawRange(at, m_groups.size());
    return m_dxf.finish();
}

std::string dxfWriteBackLacks(const DxfReadDocument& document, DxfSaveRelease release) {
    const bool release12 = isDxfBeforeRelease2000(document);
    // In its own form a file of release 12 needs only its sections; the tables
    // that get records are added where it lacks them.
    if (release12 && release != DxfSaveRelease::R2000) {
        return holdsOwnSections(document) && dxfHandlesFitWriter(document)
                   ? std::string()
                   : dxfWriteBackLacks(document, DxfSaveRelease::R2000);
    }
    const bool upgraded = release12;
    if (!dxfHoldsWhatIsAdded(document, upgraded) ||
        (upgraded ? !dxfUpgradable(document) : !dxfModelSpaceRecord(document)) ||
        !dxfHandlesFitWriter(document)) {
        return "Bl\xf6"
               "cke, Objekte anderer Arten und die \xfc"
               "brigen Inhalte der ge\xf6"
               "ffneten Datei";
    }
    return std::string();
}

bool writeDxfBack(const DxfReadDocument& document, const DxfDrawingLinks& links,
                  const AcDbDatabase& drawing, DxfSink& sink, DxfSaveRelease release) {
    return DxfWriteBack(document, links, drawing, sink, release).write();
}
