#include "dxfopen/dxf_write_back_writer.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfwrite/dxf_entity_walk.h"
#include "dxfwrite/dxf_tables.h"
#include "dxfopen/dxf_r12_classes.h"

#include <string.h>

void DxfWriteBack::planUpgrade(DxfHandle& next) {
    for (const DxfTable& table : m_doc.tables()) {
        DxfHandle handle = m_doc.handle(m_doc.objects()[table.tableObject]);
        m_tableHandles[table.tableObject] = handle ? handle : next++;
    }
    m_blockRecordTableHandle = next++;
    for (const DxfBlock& block : m_doc.blocks()) {
        const std::string name = m_doc.name(m_doc.objects()[block.blockObject]);
        DxfHandle record = next++;
        m_blockRecords.push_back(record);
        m_modelSpace = isDxfModelSpaceBlock(name) ? record : m_modelSpace;
        m_paperSpace = isDxfPaperSpaceBlock(name) ? record : m_paperSpace;
    }
    planAddedSections(next);
    DxfObjectHandles& h = m_objectHandles;
    h.root = next++;
    h.groups = next++;
    h.layouts = next++;
    h.modelLayout = next++;
    h.paperLayout = next++;
    h.plotStyles = next++;
    h.normalPlotStyle = next++;
    h.modelSpaceRecord = m_modelSpace;
    h.paperSpaceRecord = m_paperSpace;
    m_plotStyle = h.normalPlotStyle;
}

DxfHandle DxfWriteBack::tableHandle(uint32_t tableObject) const {
    auto found = m_tableHandles.find(tableObject);
    return found != m_tableHandles.end() ? found->second
                                         : m_doc.handle(m_doc.objects()[tableObject]);
}

void DxfWriteBack::writeUpgradedTableHead(const DxfTable& table, int records) {
    const DxfObject& object = m_doc.objects()[table.tableObject];
    m_dxf.text(0, "TABLE");
    const uint32_t name = m_doc.findGroup(object, 2);
    raw(name);
    m_dxf.handle(5, tableHandle(table.tableObject));
    m_dxf.text(330, "0");
    m_dxf.text(100, "AcDbSymbolTable");
    m_dxf.integer(70, records);
    if (strcmp(m_groups[name].text, "DIMSTYLE") == 0) {
        m_dxf.text(100, "AcDbDimStyleTable");
    }
}

void DxfWriteBack::writeRecordHead(const DxfObject& record, DxfHandle owner) {
    // An object given a handle at reading has it after its group 0 already.
    raw(record.firstGroup);
    if (record.handleGroup != kDxfNoGroup) {
        raw(record.handleGroup);
    }
    m_dxf.handle(330, owner);
    m_dxf.text(100, "AcDbSymbolTableRecord");
    m_dxf.text(100, dxfR12RecordClass(m_doc.type(record)));
}

// An entity, a block's start or end of release 12 with the owner and classes of
// release 2000: the groups every entity has in AcDbEntity, the others in the class
// that holds their code, then the extended data.
void DxfWriteBack::writeUpgraded(const DxfObject& object, DxfHandle owner,
                                 const DxfLookChange* change) {
    const char* type = m_doc.type(object);
    const bool isBlock = strcmp(type, "BLOCK") == 0;
    std::vector<DxfSubclass> classes;
    if (isBlock) {
        classes = {{"AcDbBlockBegin", {kDxfOtherCodes}}};
    } else if (strcmp(type, "ENDBLK") == 0) {
        classes = {{"AcDbBlockEnd", {kDxfOtherCodes}}};
    } else {
        dxfR12EntityClasses(type, dxfFlagsOf(m_doc, object), classes);
    }
    const uint32_t end = object.firstGroup + object.groupCount;
    uint32_t extended = end;
    std::vector<uint32_t> common;
    std::vector<std::vector<uint32_t>> ofClass(classes.size());
    for (uint32_t i = object.firstGroup + 1; i < end; ++i) {
        const int code = m_groups[i].code;
        if (isDxfExtendedData(code)) {
            extended = i;
            break;
        }
        if (i == object.handleGroup) {
            continue;
        }
        if (isDxfCommonEntityCode(code)) {
            common.push_back(i);
            continue;
        }
        size_t taker = classes.size();
        for (size_t c = 0; c < classes.size(); ++c) {
            for (int named : classes[c].codes) {
                taker = named == code
                            ? c
                            : (named == kDxfOtherCodes && taker == classes.size() ? c : taker);
            }
        }
        if (taker < classes.size()) {
            ofClass[taker].push_back(i);
        }
    }
    raw(object.firstGroup);
    if (object.handleGroup != kDxfNoGroup) {
        raw(object.handleGroup);
    }
    m_dxf.handle(330, owner);
    m_dxf.text(100, "AcDbEntity");
    writeCommon(common, change);
    for (size_t c = 0; c < classes.size(); ++c) {
        m_dxf.text(100, classes[c].marker);
        for (uint32_t i : ofClass[c]) {
            const int code = m_groups[i].code;
            if (isBlock && (code == 2 || code == 3)) {
                m_dxf.text(code, dxfBlockNameOf2000(m_doc.hostText(i)));
            } else {
                raw(i);
            }
        }
    }
    rawRange(extended, end);
}

void DxfWriteBack::writeUpgradedObject(uint32_t index, const char* section) {
    const DxfObject& object = m_doc.objects()[index];
    if (strcmp(section, "TABLES") == 0) {
        for (const DxfTable& table : m_doc.tables()) {
            if (index == table.tableObject) {
                int added = &table == m_layerTable.table      ? m_layerTable.added
                            : &table == m_linetypeTable.table ? m_linetypeTable.added
                            : &table == m_appIdTable.table    ? m_appIdTable.added
                                                              : 0;
                writeUpgradedTableHead(table, int(table.recordCount) + added);
                return;
            }
            if (index == table.endObject) {
                writeAdditions(m_dxf, table);
                rawRange(object.firstGroup, object.firstGroup + object.groupCount);
                return;
            }
            if (index >= table.firstRecord && index < table.firstRecord + table.recordCount) {
                auto layer = m_layerOfRecord.find(index);
                if (layer != m_layerOfRecord.end()) {
                    writeLayerBack(object, *layer->second);
                    return;
                }
                writeRecordHead(object, tableHandle(table.tableObject));
                for (uint32_t i = object.firstGroup + 1; i < object.firstGroup + object.groupCount;
                     ++i) {
                    if (i != object.handleGroup) {
                        raw(i);
                    }
                }
                return;
            }
        }
        rawRange(object.firstGroup, object.firstGroup + object.groupCount);
        return;
    }
    if (strcmp(section, "BLOCKS") != 0 && strcmp(section, "ENTITIES") != 0) {
        rawRange(object.firstGroup, object.firstGroup + object.groupCount);
        return;
    }
    DxfHandle owner = m_modelSpace;
    if (strcmp(section, "BLOCKS") == 0) {
        const std::vector<DxfBlock>& blocks = m_doc.blocks();
        while (m_block + 1 < blocks.size() && index > blocks[m_block].endObject) {
            ++m_block;
        }
        owner = m_blockRecords[m_block];
    } else if (m_doc.inPaperSpace(object)) {
        owner = m_paperSpace;
    }
    const bool part = m_doc.isPartOfPrevious(object);
    if (part) {
        owner = m_parent;
    } else {
        m_parent = m_doc.handle(object);
    }
    auto entity = m_changedEntities.find(index);
    if (entity != m_changedEntities.end()) {
        DxfLookChange change =
            dxfLookChange(*m_entities[entity->second], m_links.entities[entity->second]);
        writeUpgraded(object, owner, &change);
    } else {
        DxfLookChange carried;
        writeUpgraded(object, owner, movedWithDimension(index, carried));
    }
}

void DxfWriteBack::writeBlockRecordTable() {
    m_dxf.text(0, "TABLE");
    m_dxf.text(2, "BLOCK_RECORD");
    m_dxf.handle(5, m_blockRecordTableHandle);
    m_dxf.text(330, "0");
    m_dxf.text(100, "AcDbSymbolTable");
    m_dxf.integer(70, int(m_blockRecords.size()) +
                          (m_added.blocks || m_added.layoutBlocks ? 2 : 0) + m_newBlocks);
    if (m_added.blocks || m_added.layoutBlocks) {
        writeBlockRecord(m_dxf, kDxfModelSpace, m_modelSpace, m_blockRecordTableHandle,
                         m_objectHandles.modelLayout);
        writeBlockRecord(m_dxf, kDxfPaperSpace, m_paperSpace, m_blockRecordTableHandle,
                         m_objectHandles.paperLayout);
    }
    for (size_t k = 0; k < m_doc.blocks().size(); ++k) {
        const std::string name =
            m_doc.hostText(m_doc.name(m_doc.objects()[m_doc.blocks()[k].blockObject]));
        DxfHandle record = m_blockRecords[k];
        DxfHandle layout = record == m_modelSpace   ? m_objectHandles.modelLayout
                           : record == m_paperSpace ? m_objectHandles.paperLayout
                                                    : 0;
        writeBlockRecord(m_dxf, dxfBlockNameOf2000(name), record, m_blockRecordTableHandle, layout);
    }
    int k = 0;
    for (EntityWalk walk(m_newEntities, m_numbersTaken); walk.next();) {
        if (!walk.entity().block.empty()) {
            writeBlockRecord(m_dxf, walk.entity().block, m_firstBlockRecord + DxfHandle(k++),
                             m_blockRecordTableHandle, 0);
        }
    }
    m_dxf.text(0, "ENDTAB");
}
