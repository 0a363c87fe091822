/*
 * Captures how an entity, a layer or a linetype stands, tells whether it still stands so, and
 * exchanges the captured state with the present one. Each swap leaves the former state in the
 * record, so a second swap reverses the first. Entities are exchanged directly in their data,
 * layers and linetypes through their setters. The step itself frees the objects it keeps out of
 * the drawing and measures its own size.
 */
#include "drawing/undo_step.h"
#include "drawing/database_impl.h"
#include "drawing/host_side.h"
#include "drawing/opened_object.h"

#include <string.h>
#include <utility>

namespace {
enum LayerFlag : unsigned char {
    kFrozen = 1,
    kOff = 2,
    kFrozenInNewViewports = 4,
    kLocked = 8,
    kPlottable = 16,
};

// A null text counts as empty, and the zero is added even then, since secondOf relies on it: "0"
// and "Walls" give seven characters.
std::string joined(const char* first, const char* second) {
    std::string texts = first ? first : "";
    texts += '\0';
    texts += second ? second : "";
    return texts;
}

// Points into texts, so it holds only while texts is unchanged. With an empty second text it lands
// on the string's own end and reads as "".
const char* secondOf(const std::string& texts) {
    return texts.c_str() + strlen(texts.c_str()) + 1;
}

std::string nameOf(const AcDbSymbolTableRecord& record) {
    const char* name = nullptr;
    record.getName(name);
    return name ? name : "";
}

// The object opened for write, for the record's own setters; null when it cannot be.
AcDbObject* openedForWrite(AcDbObject& object) {
    return HostSide::open(object, AcDb::kForWrite) == Acad::eOk ? &object : nullptr;
}

template <class Item> size_t capacityBytes(const std::vector<Item>& items) {
    return items.capacity() * sizeof(Item);
}

// What a text holds beyond its own object.
size_t heldBytes(const std::string& text) {
    // An empty string's capacity is what fits inside the object; only a larger one means separate
    // memory, with one byte more for the end. Where 15 characters fit inside, a capacity of 31
    // counts as 32.
    std::string empty;
    return text.capacity() > empty.capacity() ? text.capacity() + 1 : 0;
}
} // namespace

EntityLook EntityLook::of(const AcDbEntity& entity) {
    const HostSide::EntityData& data = HostSide::data(entity);
    return EntityLook{const_cast<AcDbEntity*>(&entity), data.layer, data.linetype,
                      short(data.lineWeight), data.colorIndex};
}

bool EntityLook::sameAs(const AcDbEntity& other) const {
    const HostSide::EntityData& data = HostSide::data(other);
    // The linetype is compared as a pointer, not letter by letter.
    return data.layer == layer && data.linetype == linetype && data.lineWeight == lineWeight &&
           data.colorIndex == colorIndex;
}

void EntityLook::swapWith(AcDbEntity& other) {
    HostSide::EntityData& data = HostSide::data(other);
    std::swap(data.layer, layer);
    std::swap(data.linetype, linetype);
    // The two sides store the weight in different types, which std::swap does not take, hence the
    // exchange by hand.
    const AcDb::LineWeight weight = data.lineWeight;
    data.lineWeight = AcDb::LineWeight(lineWeight);
    lineWeight = short(weight);
    std::swap(data.colorIndex, colorIndex);
}

LayerState LayerState::of(const AcDbLayerTableRecord& layer) {
    // One bit for each property: a frozen, locked, plottable layer gives 1 + 8 + 16 = 25.
    unsigned char flags = (layer.isFrozen() ? kFrozen : 0) | (layer.isOff() ? kOff : 0) |
                          (layer.VPDFLT() ? kFrozenInNewViewports : 0) |
                          (layer.isLocked() ? kLocked : 0) | (layer.isPlottable() ? kPlottable : 0);
    return LayerState{const_cast<AcDbLayerTableRecord*>(&layer),
                      joined(nameOf(layer).c_str(), layer.description()),
                      layer.linetypeObjectId(),
                      layer.lineWeight(),
                      layer.color(),
                      flags};
}

bool LayerState::sameAs(const AcDbLayerTableRecord& other) const {
    LayerState now = of(other);
    // The whole string is compared, past the zero, so a changed description counts as well as a
    // changed name. Of the colour only the index counts.
    return now.texts == texts && now.linetype == linetype && now.lineWeight == lineWeight &&
           now.color.colorIndex() == color.colorIndex() && now.flags == flags;
}

void LayerState::swapWith(AcDbLayerTableRecord& other) {
    // Taken before the setters overwrite it; it becomes this record's state only at the end,
    // because the setters still read texts and flags.
    LayerState now = of(other);
    {
        OpenedObject open(openedForWrite(other));
        other.setName(texts.c_str());
        other.setDescription(secondOf(texts));
        other.setLinetypeObjectId(linetype);
        other.setLineWeight(lineWeight);
        other.setColor(color);
        other.setIsFrozen((flags & kFrozen) != 0);
        other.setIsOff((flags & kOff) != 0);
        other.setVPDFLT((flags & kFrozenInNewViewports) != 0);
        other.setIsLocked((flags & kLocked) != 0);
        other.setIsPlottable((flags & kPlottable) != 0);
    }
    *this = std::move(now);
}

LinetypeState LinetypeState::of(const AcDbLinetypeTableRecord& linetype) {
    return LinetypeState{const_cast<AcDbLinetypeTableRecord*>(&linetype),
                         joined(nameOf(linetype).c_str(), linetype.comments())};
}

bool LinetypeState::sameAs(const AcDbLinetypeTableRecord& other) const {
    return of(other).texts == texts;
}

void LinetypeState::swapWith(AcDbLinetypeTableRecord& other) {
    LinetypeState now = of(other);
    {
        OpenedObject open(openedForWrite(other));
        other.setName(texts.c_str());
        other.setComments(secondOf(texts));
    }
    *this = std::move(now);
}

UndoStep::~UndoStep() {
    // The step owns what lies in these lists. A redo that returns the objects to the drawing has
    // to empty them, or they would be deleted while in use.
    for (AcDbEntity* entity : takenEntities) {
        delete entity;
    }
    for (AcDbLayerTableRecord* layer : takenLayers) {
        delete layer;
    }
    for (AcDbLinetypeTableRecord* linetype : takenLinetypes) {
        delete linetype;
    }
}

bool UndoStep::changesNothing() const {
    return looks.empty() && layers.empty() && linetypes.empty() && !currentLayerChanged &&
           newEntities == 0 && newLayers == 0 && newLinetypes == 0;
}

size_t UndoStep::bytes() const {
    // Capacity is counted rather than size, as reserved room takes memory too. The taken objects
    // enter only as pointers.
    size_t total = sizeof *this + heldBytes(command) + looks.bytes() + capacityBytes(layers) +
                   capacityBytes(linetypes) + capacityBytes(takenEntities) +
                   capacityBytes(takenLayers) + capacityBytes(takenLinetypes);
    for (const LayerState& layer : layers) {
        // The record itself is already in the vector's capacity; only text stored outside it is
        // added.
        total += heldBytes(layer.texts);
    }
    for (const LinetypeState& linetype : linetypes) {
        total += heldBytes(linetype.texts);
    }
    return total;
}

size_t UndoStep::objects() const {
    // Two changed looks, one new layer and a changed current layer make 4.
    return looks.size() + layers.size() + linetypes.size() + newEntities + newLayers +
           newLinetypes + (currentLayerChanged ? 1 : 0);
}
