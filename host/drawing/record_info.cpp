/*
 * Copies layers, entities and linetypes out of the drawing into plain structures with fixed sizes.
 * Text that is too long is cut to its field, and lists stop at the limit of the interface. The
 * objects are only read here. Most values are copies, but an entity's text is handed out as a
 * pointer into the entity.
 */
#include "drawing/record_info.h"
#include "drawing/host_side.h"

#include <stdio.h>
#include <string.h>

namespace {
void copyText(char* target, size_t size, const char* text) {
    // snprintf cuts the text to fit and still ends it with a zero; a null text becomes an empty
    // one.
    snprintf(target, size, "%s", text ? text : "");
}

void copyText(char* target, size_t size, const std::string& text) {
    copyText(target, size, text.c_str());
}
} // namespace

void fillLayerInfo(const AcDbDatabase& drawing, const AcDbLayerTableRecord& layer,
                   HostLayerInfo* info) {
    const char* name = nullptr;
    layer.getName(name);
    snprintf(info->name, sizeof info->name, "%s", name);
    info->colorIndex = layer.color().colorIndex();
    info->frozen = layer.isFrozen();
    info->off = layer.isOff();
    info->locked = layer.isLocked();
    info->vpdflt = layer.VPDFLT();
    info->current = layer.objectId() == drawing.clayer();
    const AcDbLinetypeTableRecord* linetype =
        HostSide::impl(drawing).linetypeById(layer.linetypeObjectId());
    const char* linetypeName = "";
    if (linetype) {
        linetype->getName(linetypeName);
    }
    snprintf(info->linetype, sizeof info->linetype, "%s", linetypeName);
    info->lineweight = layer.lineWeight();
    info->plottable = layer.isPlottable();
    snprintf(info->description, sizeof info->description, "%s", layer.description());
}

void fillEntityInfo(const AcDbEntity& entity, HostEntityInfo* info) {
    const HostSide::EntityData& data = HostSide::data(entity);
    // Clears the whole structure first, so the coordinates beyond pointCount are zero.
    memset(info, 0, sizeof *info);
    copyText(info->kind, sizeof info->kind, data.kind);
    copyText(info->layer, sizeof info->layer, entity.layer());
    int count = 0;
    for (const HostEntityPoint& point : data.points) {
        // Further points are left out, and pointCount tells how many were copied, not how many the
        // entity has.
        if (count == HOST_ENTITY_MAX_POINTS) {
            break;
        }
        info->x[count] = point.x;
        info->y[count] = point.y;
        ++count;
    }
    info->pointCount = count;
    // Not a copy: the pointer is valid only while the entity lives and its text is unchanged.
    info->text = data.text.c_str();
    copyText(info->dxfType, sizeof info->dxfType, data.dxfType);
    // A handle the host gave an entity it drew is no handle of a file.
    copyText(info->handle, sizeof info->handle, data.handleIsOwn ? "" : data.handle.c_str());
    info->hasColor = data.colorIndex != 256;
    // Index 0 can also be an entity's own colour, so readers have to look at hasColor first.
    info->colorIndex = info->hasColor ? data.colorIndex : 0;
    copyText(info->linetype, sizeof info->linetype, data.linetype);
    info->hasLineweight = data.lineWeight != AcDb::kLnWtByLayer;
    // Here too 0 is ambiguous, since it is also the weight 0.00 mm; hasLineweight decides.
    info->lineweight = info->hasLineweight ? int(data.lineWeight) : 0;
}

void fillLinetypeInfo(const AcDbLinetypeTableRecord& linetype, HostLinetypeInfo* info) {
    memset(info, 0, sizeof *info);
    const char* name = nullptr;
    linetype.getName(name);
    snprintf(info->name, sizeof info->name, "%s", name);
    snprintf(info->description, sizeof info->description, "%s", linetype.comments());
    int count = linetype.numDashes();
    info->dashCount = count < HOST_LINETYPE_MAX_DASHES ? count : HOST_LINETYPE_MAX_DASHES;
    for (int i = 0; i < info->dashCount; ++i) {
        info->dashes[i] = linetype.dashLengthAt(i);
    }
    // Measured over all the linetype's dashes, so it can be more than the copied ones add up to
    // when the list was cut.
    info->patternLength = linetype.patternLength();
}
