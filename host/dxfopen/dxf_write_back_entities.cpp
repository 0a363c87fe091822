#include "dxfopen/dxf_write_back_writer.h"
#include "dxfcodes/dxf_record_codes.h"
#include "dxfopen/dxf_read_facts.h"

#include <string.h>

// The groups every entity has, as read but for what changed: the layer in its
// place, the changed look after it.
void DxfWriteBack::writeCommon(const std::vector<uint32_t>& groups, const DxfLookChange* change) {
    auto writeLook = [&] {
        const HostSide::EntityData& data = *change->data;
        if (change->color && data.colorIndex != 256) {
            m_dxf.integer(kDxfEntityLook.color, data.colorIndex);
        }
        if (change->linetype && data.linetype) {
            m_dxf.text(kDxfEntityLook.linetype, data.linetype);
        }
        // Release 12 has no lineweight.
        if (change->weight && data.lineWeight != AcDb::kLnWtByLayer && !m_plan.r12Form) {
            m_dxf.integer(kDxfEntityLook.lineweight, data.lineWeight);
        }
    };
    bool layerWritten = false;
    for (uint32_t i : groups) {
        const int code = m_groups[i].code;
        if (change && code == kDxfEntityLook.layer && !layerWritten) {
            change->layer
                ? m_dxf.text(kDxfEntityLook.layer, m_source.layerName(change->data->layer))
                : raw(i);
            writeLook();
            layerWritten = true;
            continue;
        }
        const DxfEntityLookCodes& look = kDxfEntityLook;
        if (change && ((change->color &&
                        (code == look.color || code == look.trueColor || code == look.colorName)) ||
                       (change->linetype && code == look.linetype) ||
                       (change->weight && code == look.lineweight))) {
            continue;
        }
        raw(i);
    }
    if (change && !layerWritten) {
        m_dxf.text(kDxfEntityLook.layer, m_source.layerName(change->data->layer));
        writeLook();
    }
}

// The entity as read, with the groups of its layer and look that changed in their
// place among the groups every entity has (before its own subclass).
void DxfWriteBack::writeEntityBack(const DxfObject& object, const DxfLookChange& change) {
    const uint32_t end = object.firstGroup + object.groupCount;
    std::vector<uint32_t> common;
    bool inEntityClass = false;
    uint32_t i = object.firstGroup;
    for (; i < end; ++i) {
        const DxfGroup& group = m_groups[i];
        if (isDxfExtendedData(group.code) || (group.code == 100 && inEntityClass)) {
            break;
        }
        inEntityClass =
            inEntityClass || (group.code == 100 && strcmp(group.text, "AcDbEntity") == 0);
        common.push_back(i);
    }
    writeCommon(common, &change);
    rawRange(i, end);
}
