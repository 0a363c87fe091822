#include "dxfopen/dxf_write_back_writer.h"
#include "dxfcodes/dxf_record_codes.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfwrite/dxf_entity_walk.h"
#include "dxfwrite/dxf_tables.h"

#include <stdlib.h>
#include <string.h>

namespace {
// A number group of a layer record: its code, and the value readers take when a
// record lacks it, so that a record is given the group only where the layer has
// another (kWrittenAlways: a group every record is given).
const int kWrittenAlways = -32768;
const int kDxfNewLayerColor = 7;
struct LayerNumber {
    int code;
    int missing;
    bool seen;
};

// The layer's value of a number group, its flags over the other bits as read.
int layerNumber(const HostLayerInfo& info, int code, int asRead) {
    switch (code) {
    case kDxfLayer.flags:
        return dxfLayerFlags(info, asRead);
    case kDxfLayer.color:
        return dxfLayerColor(info);
    case kDxfLayer.plot:
        return info.plottable ? 1 : 0;
    default:
        return info.lineweight;
    }
}
// Whether the layer's value is the one OPEN made of the value read: a colour
// outside 1 to 255 (0, by block, has no meaning for a layer) gave the colour of
// a new layer.
bool asOpened(const HostLayerInfo& info, int code, int value, int asRead) {
    const int index = asRead < 0 ? -asRead : asRead;
    return value == asRead || (code == kDxfLayer.color && (index < 1 || index > 255) &&
                               info.colorIndex == kDxfNewLayerColor && info.off == (asRead < 0));
}
} // namespace

// A table's head with the count of its records, as read when it gets none.
void DxfWriteBack::writeTableHead(const DxfObject& object, int records) {
    const uint32_t end = object.firstGroup + object.groupCount;
    bool counted = false;
    for (uint32_t i = object.firstGroup; i < end; ++i) {
        if (!counted && m_groups[i].code == 70) {
            m_dxf.integer(70, records);
            counted = true;
        } else {
            raw(i);
        }
    }
}

void DxfWriteBack::writeAdditions(DxfStream& dxf, const DxfTable& table) {
    // A table read without its head: its records' owner, as they name it.
    const DxfHandle owner = table.tableObject == kDxfNoObject
                                ? m_doc.owner(m_doc.objects()[table.firstRecord])
                                : m_plan.upgradeHandles.table(m_doc, table.tableObject);
    for (const DxfGrownTable* grown : {&m_plan.layerTable, &m_plan.linetypeTable,
                                       &m_plan.appIdTable, &m_plan.blockRecordTable}) {
        if (&table == grown->table) {
            writeNewRecords(dxf, *grown, owner);
        }
    }
}

void DxfWriteBack::writeNewRecords(DxfStream& dxf, const DxfGrownTable& grown, DxfHandle owner) {
    if (&grown == &m_plan.layerTable) {
        HostLayerInfo info;
        for (size_t i = 0; i < m_plan.newLayers.size(); ++i) {
            fillLayerInfo(m_source.drawing, *m_plan.newLayers[i], &info);
            writeLayerRecord(dxf, info, m_plan.firstAdded + DxfHandle(i), owner, m_plan.plotStyle);
        }
    } else if (&grown == &m_plan.linetypeTable) {
        HostLinetypeInfo info;
        for (size_t i = 0; i < m_plan.newLinetypes.size(); ++i) {
            fillLinetypeInfo(*m_plan.newLinetypes[i], &info);
            writeLinetypeRecord(dxf, info,
                                m_plan.firstAdded + DxfHandle(m_plan.newLayers.size() + i), owner);
        }
    } else if (&grown == &m_plan.appIdTable && m_plan.newAppId) {
        writeAppIdRecord(dxf, kDxfLayerDescriptionApp, m_plan.firstBlockRecord - 1, owner);
    } else if (&grown == &m_plan.blockRecordTable) {
        int k = 0;
        for (EntityWalk walk(m_source.newEntities, m_plan.numbersTaken); walk.next();) {
            if (!walk.entity().block.empty()) {
                writeBlockRecord(dxf, walk.entity().block, m_plan.firstBlockRecord + DxfHandle(k++),
                                 owner, 0);
            }
        }
    }
}

void DxfWriteBack::writeMissingTables() {
    struct Missing {
        const char* name;
        const DxfGrownTable& grown;
        int records;
    } missing[] = {
        {"LTYPE", m_plan.linetypeTable,
         m_plan.linetypeTable.table ? 0 : int(m_plan.newLinetypes.size())},
        {"LAYER", m_plan.layerTable, m_plan.layerTable.table ? 0 : int(m_plan.newLayers.size())},
        {"APPID", m_plan.appIdTable, m_plan.appIdTable.table || !m_plan.newAppId ? 0 : 1}};
    for (const Missing& table : missing) {
        if (!table.records) {
            continue;
        }
        m_dxf.text(0, "TABLE");
        m_dxf.text(2, table.name);
        m_dxf.integer(70, table.records);
        // In release 12's form, which has no owners nor plot styles.
        added([&](DxfStream& dxf) { writeNewRecords(dxf, table.grown, 0); });
        m_dxf.text(0, "ENDTAB");
    }
}

// The record as read where the layer has what it says; the layer's own value for
// a group where it has another, and for a group the record lacks when the layer
// differs from what readers take for a missing one.
void DxfWriteBack::writeLayerBack(const DxfObject& record, const AcDbLayerTableRecord& layer) {
    HostLayerInfo info;
    fillLayerInfo(m_source.drawing, layer, &info);
    const uint32_t end = record.firstGroup + record.groupCount;
    LayerNumber numbers[] = {{kDxfLayer.flags, kWrittenAlways, false},
                             {kDxfLayer.color, kWrittenAlways, false},
                             {kDxfLayer.plot, 1, false},
                             {kDxfLayer.lineweight, AcDb::kLnWtByLwDefault, false}};
    bool seenLinetype = false;
    uint32_t i = record.firstGroup;
    if (m_plan.upgrade) {
        m_r12Upgrade.writeRecordHead(
            record, m_plan.upgradeHandles.table(m_doc, m_plan.layerTable.table->tableObject));
    }
    for (; i < end && !isDxfExtendedData(m_groups[i].code); ++i) {
        if (m_plan.upgrade && (i == record.firstGroup || i == record.handleGroup)) {
            continue;
        }
        const int code = m_groups[i].code;
        if (code == kDxfLayer.name) {
            m_doc.hostText(i) == info.name ? raw(i) : m_dxf.text(kDxfLayer.name, info.name);
            continue;
        }
        if (code == kDxfLayer.linetype && !seenLinetype) {
            seenLinetype = true;
            // A linetype the drawing lacks was opened as Continuous.
            const std::string asRead = m_doc.hostText(i);
            const bool asOpened = dxfSameName(asRead, info.linetype) ||
                                  (!m_source.impl.linetypeByName(asRead.c_str()) &&
                                   dxfSameName(info.linetype, "Continuous"));
            asOpened ? raw(i) : m_dxf.text(kDxfLayer.linetype, info.linetype);
            continue;
        }
        LayerNumber* number = nullptr;
        for (LayerNumber& candidate : numbers) {
            number = candidate.code == code && !candidate.seen ? &candidate : number;
        }
        if (!number) {
            raw(i);
            continue;
        }
        number->seen = true;
        const int asRead = atoi(m_groups[i].text);
        const int value = layerNumber(info, code, asRead);
        asOpened(info, code, value, asRead) ? raw(i) : m_dxf.integer(code, value);
    }
    for (const LayerNumber& number : numbers) {
        const int value = layerNumber(info, number.code, 0);
        // Release 12 has no plot flag and no lineweight.
        const bool inRelease =
            !m_plan.r12Form || number.code == kDxfLayer.flags || number.code == kDxfLayer.color;
        if (!number.seen && inRelease &&
            (number.missing == kWrittenAlways || value != number.missing)) {
            m_dxf.integer(number.code, value);
        }
    }
    if (!seenLinetype) {
        m_dxf.text(kDxfLayer.linetype, info.linetype);
    }
    // The extended data as read, but the description's application, which says
    // the layer's description.
    bool described = false;
    while (i < end && !m_dxf.failed()) {
        bool isDescription = m_groups[i].code == kDxfLayerDescription.application &&
                             strcmp(m_groups[i].text, kDxfLayerDescriptionApp) == 0;
        if (!isDescription) {
            raw(i++);
            continue;
        }
        uint32_t next = i + 1;
        while (next < end && m_groups[next].code != kDxfExtendedData.application) {
            ++next;
        }
        std::string asRead;
        int strings = 0;
        for (uint32_t s = i + 1; s < next; ++s) {
            if (m_groups[s].code == kDxfLayerDescription.string &&
                ++strings == kDxfLayerDescription.descriptionString) {
                asRead = m_doc.hostText(s);
            }
        }
        if (asRead == info.description) {
            rawRange(i, next);
        } else if (info.description[0]) {
            writeLayerDescription(m_dxf, info.description);
        }
        described = true;
        i = next;
    }
    if (!described && info.description[0]) {
        writeLayerDescription(m_dxf, info.description);
    }
}
