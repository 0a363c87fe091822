#include "check/model_space_tally.h"

#include "hostapi/block_table.h"
#include "hostapi/entity.h"
#include "layers/opened_object.h"

#include <windows.h>

#include <memory>
#include <unordered_set>

namespace {

AcDbDatabase* WorkingDatabase() {
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    return services ? services->workingDatabase() : nullptr;
}

// The model space record, open for read; null when the host refuses.
AcDbBlockTableRecord* OpenModelSpace() {
    AcDbDatabase* database = WorkingDatabase();
    AcDbBlockTable* blocks = nullptr;
    if (!database || database->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) {
        return nullptr;
    }
    OpenedObject blocksOpen(blocks);
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (blocks->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForRead) != Acad::eOk) {
        return nullptr;
    }
    return modelSpace;
}

// The layer's name and state from one open of its record; the name as the entity
// gives it when the record cannot be opened.
SeenLayer SeenLayerOf(AcDbObjectId id, const AcDbEntity* entity) {
    SeenLayer seen{id, std::string(), LayerState()};
    AcDbLayerTableRecord* record = nullptr;
    if (id.isNull() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) {
        seen.name = entity->layer();
        return seen;
    }
    OpenedObject recordOpen(record);
    const char* name = nullptr;
    seen.name = record->getName(name) == Acad::eOk && name ? name : entity->layer();
    seen.state.exists = true;
    seen.state.frozen = record->isFrozen();
    seen.state.off = record->isOff();
    seen.state.locked = record->isLocked();
    return seen;
}

class Tallying {
public:
    Tallying(const std::vector<CheckTarget>& targets, CheckTally& tally)
        : m_tally(tally), m_width(int(targets.size())) {
        m_tally.categories.resize(targets.size());
        m_rooms.resize(targets.size(), Room{nullptr, nullptr});
        m_taken.resize(targets.size());
        for (const CheckTarget& target : targets) {
            m_aims.push_back({target.layerId.stub(), !target.layerId.isNull(), target.usable(), 0});
        }
        m_slots.resize(size_t(1) << m_slotBits);
    }

    // Counts the object (its layer, its entity open) into the category, or with a
    // step of -1 out of it again; true when it is one to move. Met once per object
    // of the walk, whose time is mostly the host's: every instruction here shows, so
    // the common case is a few of them and the rest lies apart (LayerSlowly).
    bool Count(int category, int step, AcDbObjectId layerId, const AcDbEntity* entity) {
        Aim& aim = m_aims[size_t(category)];
        const AcDbStub* layer = layerId.stub();
        if (layer == aim.layer && aim.hasLayer) {
            aim.onPreset += step;
            return false;
        }
        // An open table of the layers' ids, probed from the id's hash, mostly finds
        // the layer at the first slot. A null id would read as an empty slot: it
        // goes the slow way.
        const Slot& slot = m_slots[SlotOf(layer)];
        const int seen = slot.layer == layer && layer ? slot.seen : LayerSlowly(layerId, entity);
        // What follows from the layer's state is summed per layer once the walk is
        // done (SumPerLayer): an object adds only its layer's count.
        m_perLayer[size_t((seen >> 1) + category)] += step;
        return aim.usable && !(seen & kLocked);
    }

    // The counts of every category that follow from those per layer.
    void SumPerLayer() {
        for (size_t category = 0; category < m_aims.size(); ++category) {
            CategoryTally& counts = m_tally.categories[category];
            const bool usable = m_aims[category].usable;
            counts.perLayer.resize(m_tally.layers.size());
            for (size_t index = 0; index < counts.perLayer.size(); ++index) {
                const int here = m_perLayer[index * size_t(m_width) + category];
                counts.perLayer[index] = here;
                const LayerState& state = m_tally.layers[index].state;
                counts.notOnPreset += here;
                if (!usable) {
                    counts.withoutTarget += here;
                } else if (state.locked) {
                    counts.onLockedLayers += here;
                } else if (state.frozen || state.off) {
                    counts.hidden += here;
                }
            }
            counts.total = m_aims[category].onPreset + counts.notOnPreset;
        }
    }

    // Into the room its list gave last: writing an object there is a store, where
    // the list's own push_back, which looks through its blocks each time, cost the
    // walk up to a fifth of the floor's time.
    void List(int category, AcDbObjectId object) {
        Room& room = m_rooms[size_t(category)];
        if (room.first == room.last) {
            room = m_tally.categories[size_t(category)].moves.AddRoom();
        }
        *room.first++ = object;
    }

    // The lists as long as what was written into them; before they are read.
    void EndListing() {
        for (size_t category = 0; category < m_rooms.size(); ++category) {
            Room& room = m_rooms[category];
            m_tally.categories[category].moves.Unfill(size_t(room.last - room.first));
            room = Room{nullptr, nullptr};
        }
    }

    void Unlist(int category, AcDbObjectId object) {
        m_taken[size_t(category)].insert(object.stub());
    }

    // The moves of objects counted into another category since.
    void DropTaken() {
        for (size_t category = 0; category < m_taken.size(); ++category) {
            const std::unordered_set<const AcDbStub*>& taken = m_taken[category];
            if (taken.empty()) {
                continue;
            }
            ObjectList& moves = m_tally.categories[category].moves;
            ObjectList kept;
            for (const AcDbObjectId& id : moves) {
                if (!taken.count(id.stub())) {
                    kept.push_back(id);
                }
            }
            moves.swap(kept);
        }
    }

private:
    CheckTally& m_tally;
    using Room = ObjectList::Room;
    // Per category, the room its list of objects to move has left.
    std::vector<Room> m_rooms;
    // What each object's count needs of its category's target, and how many of the
    // category's objects lie on it, in one place.
    struct Aim {
        const AcDbStub* layer;
        bool hasLayer;
        bool usable;
        int onPreset;
    };
    std::vector<Aim> m_aims;
    // Per layer seen, one count per category of the objects not on its preset
    // layer; the counts of one layer lie together.
    int m_width;
    std::vector<int> m_perLayer;
    // A layer's slot holds where its counts begin in m_perLayer, shifted by one,
    // with whether it is locked in the low bit: eight bytes a slot keep the table
    // small.
    struct Slot {
        const AcDbStub* layer = nullptr;
        int seen = 0;
    };
    static const int kLocked = 1;
    int m_nullLayer = -1; // its seen, once met
    // Never more than half full, so that a probe ends soon at an empty slot.
    int m_slotBits = 10;
    std::vector<Slot> m_slots;

    size_t SlotOf(const AcDbStub* layer) const {
        // Stubs lie side by side in the host's blocks: the multiplication spreads
        // neighbouring addresses over the whole table.
        const UINT32 key = UINT32(reinterpret_cast<UINT_PTR>(layer) >> 2) * 2654435761u;
        return size_t(key >> (32 - m_slotBits));
    }

    // The seen of a layer not at its first slot: further on, or new, or the null id.
    // Out of line, so that Count stays a few instructions where the walk takes it in.
    __attribute__((noinline)) int LayerSlowly(AcDbObjectId id, const AcDbEntity* entity) {
        const AcDbStub* layer = id.stub();
        if (!layer) {
            if (m_nullLayer < 0) {
                m_nullLayer = NewLayer(id, entity).seen;
            }
            return m_nullLayer;
        }
        size_t at = SlotOf(layer);
        while (m_slots[at].layer != layer) {
            if (!m_slots[at].layer) {
                return m_slots[AddLayer(id, entity)].seen;
            }
            at = (at + 1) & (m_slots.size() - 1);
        }
        return m_slots[at].seen;
    }

    // The new layer's slot, not yet placed.
    Slot NewLayer(AcDbObjectId id, const AcDbEntity* entity) {
        const int index = int(m_tally.layers.size());
        m_tally.layers.push_back(SeenLayerOf(id, entity));
        // Every category has a count for every layer seen, so that counting never
        // has to grow one.
        m_perLayer.resize(m_tally.layers.size() * size_t(m_width));
        const LayerState& state = m_tally.layers.back().state;
        return {id.stub(), ((index * m_width) << 1) | (state.locked ? kLocked : 0)};
    }

    // The new layer's place in the table.
    size_t AddLayer(AcDbObjectId id, const AcDbEntity* entity) {
        const Slot slot = NewLayer(id, entity);
        if (m_tally.layers.size() * 2 > m_slots.size()) {
            std::vector<Slot> old(m_slots.size() * 2);
            ++m_slotBits;
            old.swap(m_slots);
            for (const Slot& kept : old) {
                if (kept.layer) {
                    Place(kept);
                }
            }
        }
        return Place(slot);
    }

    size_t Place(const Slot& slot) {
        size_t at = SlotOf(slot.layer);
        while (m_slots[at].layer) {
            at = (at + 1) & (m_slots.size() - 1);
        }
        m_slots[at] = slot;
        return at;
    }

    // Per category, the objects counted out of it again.
    std::vector<std::unordered_set<const AcDbStub*>> m_taken;
};

struct Annotation {
    AcDbObjectId text;
    int leaderCategory;
};

// The text that annotates a leader counts with the leader. Known only once the
// leader is met, which may be after its text, so the texts are moved across at the
// end; only leaders' texts are held, never every object.
void CountAnnotationsWithLeaders(const std::vector<Annotation>& annotations,
                                 ObjectCategories& types, Tallying& tallying) {
    std::unordered_set<const AcDbStub*> done;
    for (const Annotation& annotation : annotations) {
        if (!done.insert(annotation.text.stub()).second) {
            continue;
        }
        AcDbEntity* text = nullptr;
        if (acdbOpenObject(text, annotation.text, AcDb::kForRead) != Acad::eOk) {
            continue;
        }
        OpenedObject textOpen(text);
        if (!text->isKindOf(AcDbText::desc()) && !text->isKindOf(AcDbMText::desc())) {
            continue;
        }
        const int own = types.CategoryOfType(text->dxfType()).category;
        if (own == annotation.leaderCategory) {
            continue;
        }
        const AcDbObjectId layer = text->layerId();
        if (own >= 0 && tallying.Count(own, -1, layer, text)) {
            tallying.Unlist(own, annotation.text);
        }
        if (tallying.Count(annotation.leaderCategory, 1, layer, text)) {
            tallying.List(annotation.leaderCategory, annotation.text);
        }
    }
    tallying.EndListing();
    tallying.DropTaken();
    tallying.SumPerLayer();
}

} // namespace

CheckTally TallyModelSpace(ObjectCategories& types, const std::vector<CheckTarget>& targets) {
    CheckTally tally;
    Tallying tallying(targets, tally);
    std::vector<Annotation> annotations;
    {
        AcDbBlockTableRecord* modelSpace = OpenModelSpace();
        if (!modelSpace) {
            return tally;
        }
        OpenedObject modelSpaceOpen(modelSpace);
        AcDbBlockTableRecordIterator* walk = nullptr;
        if (modelSpace->newIterator(walk) != Acad::eOk || !walk) {
            return tally;
        }
        // Deleted before the record closes.
        std::unique_ptr<AcDbBlockTableRecordIterator> iterator(walk);
        tally.walked = true;
        for (; !iterator->done(); iterator->step()) {
            AcDbEntity* entity = nullptr;
            if (iterator->getEntity(entity, AcDb::kForRead) != Acad::eOk) {
                continue;
            }
            OpenedObject entityOpen(entity);
            const ObjectCategories::TypeCategory type = types.CategoryOfType(entity->dxfType());
            if (type.category < 0) {
                continue;
            }
            if (tallying.Count(type.category, 1, entity->layerId(), entity)) {
                tallying.List(type.category, entity->objectId());
            }
            if (type.leader && entity->isKindOf(AcDbLeader::desc())) {
                const AcDbObjectId text = static_cast<AcDbLeader*>(entity)->annotationObjId();
                if (!text.isNull()) {
                    annotations.push_back({text, type.category});
                }
            }
        }
    }
    CountAnnotationsWithLeaders(annotations, types, tallying);
    return tally;
}
