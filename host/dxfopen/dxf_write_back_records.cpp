#include "dxfopen/dxf_write_back_writer.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxf/dxf_entity_walk.h"
#include "dxf/dxf_tables.h"

#include <stdlib.h>
#include <string.h>

namespace {
// A number group of a layer record: its code, and the value readers take when a
// record lacks it, so that a record is given the group only where the layer has
// another (kWrittenAlways: a group every record is given).
const int kWrittenAlways = -32768;
struct LayerNumber {
    int code;
    int missing;
    bool seen;
};

// The layer's value of a number group, its flags over the other bits as read.
int layerNumber(const HostLayerInfo& info, int code, int asRead) {
    switch (code) {
    case 70:
        return dxfLayerFlags(info, asRead);
    case 62:
        return dxfLayerColor(info);
    case 290:
        return info.plottable ? 1 : 0;
    default:
        return info.lineweight;
    }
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

void DxfWriteBack::writeAdditions(const DxfTable& table) {
    // A table read without its head: its records' owner, as they name it.
    const DxfHandle owner = table.tableObject == kDxfNoObject
                                ? m_doc.owner(m_doc.objects()[table.firstRecord])
                                : tableHandle(table.tableObject);
    for (const DxfGrownTable* grown :
         {&m_layerTable, &m_linetypeTable, &m_appIdTable, &m_blockRecordTable}) {
        if (&table == grown->table) {
            writeNewRecords(*grown, owner);
        }
    }
}

void DxfWriteBack::writeNewRecords(const DxfGrownTable& grown, DxfHandle owner) {
    if (&grown == &m_layerTable) {
        HostLayerInfo info;
        for (size_t i = 0; i < m_newLayers.size(); ++i) {
            fillLayerInfo(m_drawing, *m_newLayers[i], &info);
            writeLayerRecord(m_dxf, info, m_firstAdded + DxfHandle(i), owner, m_plotStyle);
        }
    } else if (&grown == &m_linetypeTable) {
        HostLinetypeInfo info;
        for (size_t i = 0; i < m_newLinetypes.size(); ++i) {
            fillLinetypeInfo(*m_newLinetypes[i], &info);
            writeLinetypeRecord(m_dxf, info, m_firstAdded + DxfHandle(m_newLayers.size() + i),
                                owner);
        }
    } else if (&grown == &m_appIdTable && m_newAppId) {
        writeAppIdRecord(m_dxf, kDxfLayerDescriptionApp, m_firstBlockRecord - 1, owner);
    } else if (&grown == &m_blockRecordTable) {
        int k = 0;
        for (EntityWalk walk(m_newEntities, m_numbersTaken); walk.next();) {
            if (!walk.entity().block.empty()) {
                writeBlockRecord(m_dxf, walk.entity().block, m_firstBlockRecord + DxfHandle(k++),
                                 owner, 0);
            }
        }
    }
}

// The record as read where the layer has what it says; the layer's own value for
// a group where it has another, and for a group the record lacks when the layer
// differs from what readers take for a missing one.
void DxfWriteBack::writeLayerBack(const DxfObject& record, const AcDbLayerTableRecord& layer) {
    HostLayerInfo info;
    fillLayerInfo(m_drawing, layer, &info);
    const uint32_t end = record.firstGroup + record.groupCount;
    LayerNumber numbers[] = {{70, kWrittenAlways, false},
                             {62, kWrittenAlways, false},
                             {290, 1, false},
                             {370, AcDb::kLnWtByLwDefault, false}};
    bool seenLinetype = false;
    uint32_t i = record.firstGroup;
    if (m_upgrade) {
        writeRecordHead(record, tableHandle(m_layerTable.table->tableObject));
    }
    for (; i < end && m_groups[i].code < kDxfFirstExtendedData; ++i) {
        if (m_upgrade && (i == record.firstGroup || i == record.handleGroup)) {
            continue;
        }
        const int code = m_groups[i].code;
        if (code == 2) {
            m_doc.hostText(i) == info.name ? raw(i) : m_dxf.text(2, info.name);
            continue;
        }
        if (code == 6 && !seenLinetype) {
            seenLinetype = true;
            dxfSameName(m_doc.hostText(i), info.linetype) ? raw(i) : m_dxf.text(6, info.linetype);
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
        value == asRead ? raw(i) : m_dxf.integer(code, value);
    }
    for (const LayerNumber& number : numbers) {
        const int value = layerNumber(info, number.code, 0);
        if (!number.seen && (number.missing == kWrittenAlways || value != number.missing)) {
            m_dxf.integer(number.code, value);
        }
    }
    if (!seenLinetype) {
        m_dxf.text(6, info.linetype);
    }
    // The extended data as read, but the description's application, which says
    // the layer's description.
    bool described = false;
    while (i < end && !m_dxf.failed()) {
        bool isDescription =
            m_groups[i].code == 1001 && strcmp(m_groups[i].text, kDxfLayerDescriptionApp) == 0;
        if (!isDescription) {
            raw(i++);
            continue;
        }
        uint32_t next = i + 1;
        while (next < end && m_groups[next].code != 1001) {
            ++next;
        }
        std::string asRead;
        int strings = 0;
        for (uint32_t s = i + 1; s < next; ++s) {
            if (m_groups[s].code == 1000 && ++strings == 2) {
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
