#include "dxfopen/dxf_write_back_writer.h"
#include "dxfcodes/dxf_record_codes.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfwrite/dxf_entities.h"
#include "dxfwrite/dxf_entity_walk.h"

#include <string.h>

void DxfWriteBack::rawWithGivenHandle(uint32_t group) {
    auto given = m_plan.givenHandles.find(group);
    if (given == m_plan.givenHandles.end() || !given->second.replaces) {
        m_dxf.raw(m_groups[group].code, m_groups[group].text, m_groups[group].size);
    }
    if (given != m_plan.givenHandles.end()) {
        m_dxf.handle(given->second.code, given->second.handle);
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
    for (uint32_t i = m_plan.variablesAfterHeader.first;
         i < m_plan.variablesAfterHeader.first + m_plan.variablesAfterHeader.count; ++i) {
        groups.push_back(i);
    }
    groups.push_back(end - 1);
    const size_t count = groups.size();
    const std::string current = m_source.layerName(m_source.drawing.clayer());
    bool seedWritten = false;
    bool currentWritten = false;
    // A file before release 2000 may lack its release, which it gets as it is
    // written as one of release 2000.
    const bool releaseMissing = m_plan.upgrade && !m_doc.headerVariable("$ACADVER");
    for (size_t at = 0; at < count && !m_dxf.failed(); ++at) {
        const uint32_t i = groups[at];
        const bool isEnd = at + 1 == count;
        if (releaseMissing && at == 2) {
            m_dxf.text(9, "$ACADVER");
            m_dxf.text(1, kDxfFirstWrittenRelease);
        }
        // A file of release 12 without handles keeps none.
        if (isEnd && !seedWritten && (m_plan.fileHandles || !m_plan.r12Form)) {
            m_dxf.text(9, "$HANDSEED");
            m_dxf.handle(5, m_plan.seed);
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
        if (m_plan.upgrade && strcmp(name, "$ACADVER") == 0) {
            m_dxf.text(1, kDxfFirstWrittenRelease);
        } else if (strcmp(name, "$HANDSEED") == 0) {
            seedWritten = true;
            if (valued && dxfHexValue(m_groups[value].text) == m_plan.seed) {
                continue;
            }
            m_dxf.handle(5, m_plan.seed);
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
    for (const DxfGrownTable* grown : {&m_plan.layerTable, &m_plan.linetypeTable,
                                       &m_plan.appIdTable, &m_plan.blockRecordTable}) {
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
    auto layer = m_plan.layerOfRecord.find(index);
    if (layer != m_plan.layerOfRecord.end()) {
        writeLayerBack(object, *layer->second);
        return;
    }
    DxfLookChange change;
    if (changeOf(index, change)) {
        writeEntityBack(object, change);
        return;
    }
    rawRange(object.firstGroup, object.firstGroup + object.groupCount);
}

void DxfWriteBack::writeNewBlocks(DxfStream& dxf) {
    DxfHandle next = m_plan.firstRunning;
    int k = 0;
    for (EntityWalk walk(m_source.newEntities, m_plan.numbersTaken);
         !m_dxf.failed() && walk.next();) {
        if (!walk.entity().block.empty()) {
            writeEntityBlock(dxf, walk.entity(), m_plan.firstBlockRecord + DxfHandle(k++), next);
        }
    }
}

void DxfWriteBack::writeNewEntities(DxfStream& dxf) {
    size_t k = 0;
    for (EntityWalk walk(m_source.newEntities, m_plan.numbersTaken); !m_dxf.failed() && walk.next();
         ++k) {
        writeEntity(dxf, walk.entity(), m_plan.newEntityHandles[k], m_plan.modelSpace);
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
    if (m_plan.added.layoutBlocks && name == "BLOCKS") {
        writeAddedLayoutBlocks();
    }
    for (uint32_t i = section.firstObject;
         i < section.firstObject + section.objectCount && !m_dxf.failed(); ++i) {
        m_plan.upgrade ? m_r12Upgrade.writeObject(i, name.c_str()) : writeObject(i);
    }
    if (m_plan.upgrade && name == "TABLES") {
        if (m_plan.added.appIds) {
            writeAddedAppIds();
        }
        m_r12Upgrade.writeBlockRecordTable();
    }
    if (m_plan.r12Form && name == "TABLES") {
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
    uint32_t at = 0;
    for (const DxfSection& section : m_doc.sections()) {
        // The variables after the HEADER's ENDSEC went into it.
        const DxfObjectRange& moved = m_plan.variablesAfterHeader;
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
        if (m_plan.upgrade && strcmp(m_groups[section.firstGroup + 1].text, "HEADER") == 0) {
            writeClasses(m_dxf);
        }
        if (m_dxf.failed()) {
            break;
        }
    }
    writeAddedBefore(nullptr);
    if (m_plan.upgrade) {
        writeObjects(m_dxf, m_plan.upgradeHandles.objects);
    }
    rawRange(at, m_groups.size());
    return m_dxf.finish();
}

const DxfLookChange* DxfWriteBack::changeOf(uint32_t index, DxfLookChange& change) const {
    auto entity = m_plan.changedEntities.find(index);
    if (entity != m_plan.changedEntities.end()) {
        change = m_source.changeOf(entity->second);
        return &change;
    }
    if (m_plan.movedWithDimension.empty()) {
        return nullptr;
    }
    auto moved = m_plan.movedWithDimension.find(index);
    if (moved == m_plan.movedWithDimension.end()) {
        return nullptr;
    }
    // Of an entity of a moved dimension's block its layer alone.
    change = DxfLookChange{&HostSide::data(*m_source.entities[moved->second]), true, false, false,
                           false};
    return &change;
}
