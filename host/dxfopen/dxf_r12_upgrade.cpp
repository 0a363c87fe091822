/*
 * Turns the objects of a release 12 drawing into release 2000 form in two stages. First the plan
 * functions draw handles from one running counter, next, for tables, block records and the objects
 * section. Then writeObject is called object by object and picks by section whether a table head,
 * a record or an entity is written anew or the groups are copied as read. Entities find their
 * owner through the current block and the last parent, both kept between calls, so the objects
 * must come in file order. The table of block records is written from the same plan, so its
 * handles agree with the owners given to the entities.
 */
#include "dxfopen/dxf_r12_upgrade.h"
#include "dxfcodes/dxf_record_codes.h"
#include "dxfopen/dxf_r12_classes.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfopen/dxf_write_back_plan.h"
#include "dxfopen/dxf_write_back_writer.h"
#include "dxfwrite/dxf_entity_walk.h"
#include "dxfwrite/dxf_tables.h"

#include <string.h>

DxfHandle DxfR12UpgradeHandles::table(const DxfReadDocument& document, uint32_t tableObject) const {
    auto found = tables.find(tableObject);
    return found != tables.end() ? found->second : document.handle(document.objects()[tableObject]);
}

// The spaces' handles are changed only when a block of that name is found, otherwise they stay as
// passed in. With next at 0x50 and two tables, one of them without a handle, that table gets 0x50,
// the table of block records 0x51 and the first block's record 0x52.
void planDxfR12Records(const DxfReadDocument& document, DxfR12UpgradeHandles& handles,
                       DxfHandle& modelSpace, DxfHandle& paperSpace, DxfHandle& next) {
    for (const DxfTable& table : document.tables()) {
        DxfHandle handle = document.handle(document.objects()[table.tableObject]);
        // A handle of 0 means the file gave the table none; only then is one drawn from next.
        handles.tables[table.tableObject] = handle ? handle : next++;
    }
    handles.blockRecordTable = next++;
    for (const DxfBlock& block : document.blocks()) {
        const std::string name = document.name(document.objects()[block.blockObject]);
        DxfHandle record = next++;
        // One record is pushed per block, so blockRecords[k] belongs to blocks()[k]; writeObject
        // and writeBlockRecordTable index by that.
        handles.blockRecords.push_back(record);
        modelSpace = isDxfModelSpaceBlock(name) ? record : modelSpace;
        paperSpace = isDxfPaperSpaceBlock(name) ? record : paperSpace;
    }
}

// Takes seven handles: with next at 0x60, root gets 0x60, normalPlotStyle 0x66, and next is left
// at 0x67. The two spaces' records are copied by value, so they must be final before this runs.
void planDxfR12Objects(DxfR12UpgradeHandles& handles, DxfHandle modelSpace, DxfHandle paperSpace,
                       DxfHandle& next) {
    DxfObjectHandles& h = handles.objects;
    h.root = next++;
    h.groups = next++;
    h.layouts = next++;
    h.modelLayout = next++;
    h.paperLayout = next++;
    h.plotStyles = next++;
    h.normalPlotStyle = next++;
    h.modelSpaceRecord = modelSpace;
    h.paperSpaceRecord = paperSpace;
}

// Only the name is copied from the head that was read; the rest is written anew. records must
// already include those the write-back adds.
void DxfR12Upgrade::writeTableHead(const DxfTable& table, int records) {
    const DxfReadDocument& doc = m_source.doc;
    DxfStream& dxf = m_out.stream();
    const DxfObject& object = doc.objects()[table.tableObject];
    dxf.text(0, "TABLE");
    const uint32_t name = doc.findGroup(object, 2);
    m_out.raw(name);
    dxf.handle(5, m_plan.upgradeHandles.table(doc, table.tableObject));
    // Owner 0 stands for the drawing itself, which owns its tables.
    dxf.text(330, "0");
    dxf.text(100, "AcDbSymbolTable");
    dxf.integer(70, records);
    // The dimension style table carries a second class marker of its own after the count.
    if (strcmp(m_source.groups[name].text, "DIMSTYLE") == 0) {
        dxf.text(100, "AcDbDimStyleTable");
    }
}

// Leaves the record open: the caller must follow with its remaining groups, without the type and
// handle written here.
void DxfR12Upgrade::writeRecordHead(const DxfObject& record, DxfHandle owner) {
    DxfStream& dxf = m_out.stream();
    // An object given a handle at reading has it after its group 0 already.
    m_out.raw(record.firstGroup);
    if (record.handleGroup != kDxfNoGroup) {
        m_out.raw(record.handleGroup);
    }
    dxf.handle(330, owner);
    dxf.text(100, "AcDbSymbolTableRecord");
    // dxfUpgradable turns down a file with a record type that has no class here.
    dxf.text(100, dxfR12RecordClass(m_source.doc.type(record)));
}

// An entity, a block's start or end of release 12 with the owner and classes of
// release 2000: the groups every entity has in AcDbEntity, the others in the class
// that holds their code, then the extended data.
void DxfR12Upgrade::writeEntity(const DxfObject& object, DxfHandle owner,
                                const DxfLookChange* change) {
    const DxfReadDocument& doc = m_source.doc;
    const DxfGroupStore& groups = m_source.groups;
    DxfStream& dxf = m_out.stream();
    const char* type = doc.type(object);
    const bool isBlock = strcmp(type, "BLOCK") == 0;
    std::vector<DxfSubclass> classes;
    if (isBlock) {
        // kDxfOtherCodes makes the single class take whatever is neither common nor extended data.
        classes = {{"AcDbBlockBegin", {kDxfOtherCodes}}};
    } else if (strcmp(type, "ENDBLK") == 0) {
        classes = {{"AcDbBlockEnd", {kDxfOtherCodes}}};
    } else {
        dxfR12EntityClasses(type, dxfFlagsOf(doc, object), classes);
    }
    const uint32_t end = object.firstGroup + object.groupCount;
    // Stays at end when there is no extended data, so the last rawRange copies nothing.
    uint32_t extended = end;
    std::vector<uint32_t> common;
    std::vector<std::vector<uint32_t>> ofClass(classes.size());
    for (uint32_t i = object.firstGroup + 1; i < end; ++i) {
        const int code = groups[i].code;
        if (isDxfExtendedData(code)) {
            // From the first group of extended data on, the rest of the object is copied in one
            // piece, without sorting by class.
            extended = i;
            break;
        }
        // The handle is written in the head; sorted into a class as well, it would appear twice.
        if (i == object.handleGroup) {
            continue;
        }
        if (isDxfCommonEntityCode(code)) {
            common.push_back(i);
            continue;
        }
        // classes.size() means no class has taken the group yet.
        size_t taker = classes.size();
        for (size_t c = 0; c < classes.size(); ++c) {
            for (int named : classes[c].codes) {
                // A class that names the code wins over one that takes other codes, wherever it
                // stands. With classes {10, kDxfOtherCodes} and {40}, code 40 first falls to class
                // 0 and then moves to class 1, while 71 stays in class 0. If two classes name a
                // code, the later one gets it.
                taker = named == code
                            ? c
                            : (named == kDxfOtherCodes && taker == classes.size() ? c : taker);
            }
        }
        // A group that no class takes is left out of the output.
        if (taker < classes.size()) {
            ofClass[taker].push_back(i);
        }
    }
    m_out.raw(object.firstGroup);
    if (object.handleGroup != kDxfNoGroup) {
        m_out.raw(object.handleGroup);
    }
    dxf.handle(330, owner);
    dxf.text(100, "AcDbEntity");
    m_out.writeCommon(common, change);
    // The marker is written even for a class that got no groups. Within a class the groups keep
    // their file order.
    for (size_t c = 0; c < classes.size(); ++c) {
        dxf.text(100, classes[c].marker);
        for (uint32_t i : ofClass[c]) {
            const int code = groups[i].code;
            // Both name groups must match the name in the table of block records, so $MODEL_SPACE
            // becomes *Model_Space here as it does there.
            if (isBlock && (code == 2 || code == 3)) {
                dxf.text(code, dxfBlockNameOf2000(doc.hostText(i)));
            } else {
                m_out.raw(i);
            }
        }
    }
    m_out.rawRange(extended, end);
}

void DxfR12Upgrade::writeObject(uint32_t index, const char* section) {
    const DxfReadDocument& doc = m_source.doc;
    const DxfObject& object = doc.objects()[index];
    if (strcmp(section, "TABLES") == 0) {
        for (const DxfTable& table : doc.tables()) {
            if (index == table.tableObject) {
                // Tables are matched by address, so the plan must point into this same document's
                // tables. With 5 records read and 2 added, the head says 7.
                int added = &table == m_plan.layerTable.table      ? m_plan.layerTable.added
                            : &table == m_plan.linetypeTable.table ? m_plan.linetypeTable.added
                            : &table == m_plan.appIdTable.table    ? m_plan.appIdTable.added
                                                                   : 0;
                writeTableHead(table, int(table.recordCount) + added);
                return;
            }
            if (index == table.endObject) {
                // Added records go before the table's end, as after it they would belong to no
                // table.
                m_out.writeAdditions(m_out.stream(), table);
                m_out.rawRange(object.firstGroup, object.firstGroup + object.groupCount);
                return;
            }
            if (index >= table.firstRecord && index < table.firstRecord + table.recordCount) {
                // A layer found in the plan is written from there instead of being copied from the
                // file.
                auto layer = m_plan.layerOfRecord.find(index);
                if (layer != m_plan.layerOfRecord.end()) {
                    m_out.writeLayerBack(object, *layer->second);
                    return;
                }
                writeRecordHead(object, m_plan.upgradeHandles.table(doc, table.tableObject));
                for (uint32_t i = object.firstGroup + 1; i < object.firstGroup + object.groupCount;
                     ++i) {
                    if (i != object.handleGroup) {
                        m_out.raw(i);
                    }
                }
                return;
            }
        }
        // Within TABLES but part of no table: copied as read.
        m_out.rawRange(object.firstGroup, object.firstGroup + object.groupCount);
        return;
    }
    if (strcmp(section, "BLOCKS") != 0 && strcmp(section, "ENTITIES") != 0) {
        m_out.rawRange(object.firstGroup, object.firstGroup + object.groupCount);
        return;
    }
    DxfHandle owner = m_plan.modelSpace;
    if (strcmp(section, "BLOCKS") == 0) {
        const std::vector<DxfBlock>& blocks = doc.blocks();
        // Moves only forward. With blocks ending at objects 20 and 35, object 20 still belongs to
        // block 0 and object 21 moves on to block 1. The bound keeps m_block on the last block.
        while (m_block + 1 < blocks.size() && index > blocks[m_block].endObject) {
            ++m_block;
        }
        owner = m_plan.upgradeHandles.blockRecords[m_block];
    } else if (doc.inPaperSpace(object)) {
        owner = m_plan.paperSpace;
    }
    const bool part = doc.isPartOfPrevious(object);
    if (part) {
        // m_parent is left alone here, so several parts in a row get the same owner; the next
        // object that is no part replaces it.
        owner = m_parent;
    } else {
        m_parent = doc.handle(object);
    }
    DxfLookChange change;
    writeEntity(object, owner, m_out.changeOf(index, change));
}

void DxfR12Upgrade::writeBlockRecordTable() {
    const DxfReadDocument& doc = m_source.doc;
    const DxfR12UpgradeHandles& handles = m_plan.upgradeHandles;
    const DxfObjectHandles& objects = handles.objects;
    const DxfHandle table = handles.blockRecordTable;
    const bool layoutsAdded = m_plan.added.blocks || m_plan.added.layoutBlocks;
    DxfStream& dxf = m_out.stream();
    dxf.text(0, "TABLE");
    dxf.text(2, "BLOCK_RECORD");
    dxf.handle(5, table);
    dxf.text(330, "0");
    dxf.text(100, "AcDbSymbolTable");
    // Must equal the number of records written below: 3 blocks in the file, the two added spaces
    // and 1 new block give 6.
    dxf.integer(70, int(handles.blockRecords.size()) + (layoutsAdded ? 2 : 0) + m_plan.newBlocks);
    if (layoutsAdded) {
        writeBlockRecord(dxf, kDxfModelSpace, m_plan.modelSpace, table, objects.modelLayout);
        writeBlockRecord(dxf, kDxfPaperSpace, m_plan.paperSpace, table, objects.paperLayout);
    }
    for (size_t k = 0; k < doc.blocks().size(); ++k) {
        const std::string name = doc.hostText(doc.name(doc.objects()[doc.blocks()[k].blockObject]));
        DxfHandle record = handles.blockRecords[k];
        // Only the records of model and paper space name a layout; other blocks get 0.
        DxfHandle layout = record == m_plan.modelSpace   ? objects.modelLayout
                           : record == m_plan.paperSpace ? objects.paperLayout
                                                         : 0;
        writeBlockRecord(dxf, dxfBlockNameOf2000(name), record, table, layout);
    }
    int k = 0;
    // k advances only for entities that have a block, so handles run without gaps: with
    // firstBlockRecord at 0x80, a first and third entity with blocks get 0x80 and 0x81 when the
    // second has none.
    for (EntityWalk walk(m_source.newEntities, m_plan.numbersTaken); walk.next();) {
        if (!walk.entity().block.empty()) {
            writeBlockRecord(dxf, walk.entity().block, m_plan.firstBlockRecord + DxfHandle(k++),
                             table, 0);
        }
    }
    dxf.text(0, "ENDTAB");
}
