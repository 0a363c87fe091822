#include "drawing/undo_history.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_records.h"
#include "drawing/host_side.h"
#include "drawing/layer_names.h"

#include <algorithm>
#include <unordered_set>

namespace {
std::vector<AcDbEntity*>& entitiesOf(AcDbDatabase& drawing) {
    return HostSide::contents(*HostSide::impl(drawing).modelSpace).entities;
}
HostSide::LayerIndex& layersOf(AcDbDatabase& drawing) {
    return HostSide::index(*HostSide::impl(drawing).table);
}
HostSide::LinetypeIndex& linetypesOf(AcDbDatabase& drawing) {
    return HostSide::index(*HostSide::impl(drawing).linetypes);
}

size_t madeSince(size_t atBegin, size_t now) {
    return now > atBegin ? now - atBegin : 0;
}

// The record stays where it is, but its id names nothing while it is out of the
// drawing, so that nobody opens it.
void setReachable(AcDbObject* object, bool reachable) {
    object->objectId().stub()->object = reachable ? object : nullptr;
}

// The last count records of a table go out of it, into taken, and back.
template <class Record, class Index>
void takeOut(Index& index, size_t count, std::vector<Record*>& taken) {
    count = std::min(count, index.inOrder.size());
    taken.assign(index.inOrder.end() - count, index.inOrder.end());
    index.inOrder.resize(index.inOrder.size() - count);
    for (Record* record : taken) {
        const char* name = nullptr;
        record->getName(name);
        index.byKey.erase(layerNameKey(name));
        setReachable(record, false);
    }
}

template <class Record, class Index> void putBack(Index& index, std::vector<Record*>& taken) {
    for (Record* record : taken) {
        const char* name = nullptr;
        record->getName(name);
        index.byKey.emplace(layerNameKey(name), record->objectId());
        index.inOrder.push_back(record);
        setReachable(record, true);
    }
    std::vector<Record*>().swap(taken);
}

// Keeps the states whose object is not one the step made and differs from it now.
template <class State, class Record>
void keepChanged(std::vector<State>& states, const std::vector<Record*>& made,
                 Record* State::*object) {
    const std::unordered_set<const Record*> madeHere(made.begin(), made.end());
    states.erase(std::remove_if(states.begin(), states.end(),
                                [&](const State& state) {
                                    return madeHere.count(state.*object) ||
                                           state.sameAs(*(state.*object));
                                }),
                 states.end());
    states.shrink_to_fit();
}
} // namespace

void UndoHistory::commandBegins(const char* command) {
    if (m_open) {
        return;
    }
    openStep(command ? command : "");
}

void UndoHistory::openStep(const std::string& command) {
    if (++m_serial == 0) {
        forgetMarks();
        m_serial = 1;
    }
    m_open.reset(new UndoStep);
    m_open->command = command;
    m_entitiesAtBegin = entitiesOf(m_drawing).size();
    m_layersAtBegin = layersOf(m_drawing).inOrder.size();
    m_linetypesAtBegin = linetypesOf(m_drawing).inOrder.size();
    m_currentLayerAtBegin = m_drawing.clayer();
}

// U, UNDO and REDO are no step of their own. What a reactor did at their start
// (a module that switches layers for them) is taken back first, so that every
// step finds the drawing as the step left it.
void UndoHistory::startUndoCommand() {
    m_applying = true;
    if (!m_open) {
        return;
    }
    m_stepIsUndo = true;
    finishStep(*m_open);
    m_recordsTaken.clear();
    if (!m_open->changesNothing()) {
        takeBack(*m_open);
    }
}

// What a reactor does at the end of U counts from here.
void UndoHistory::endUndoCommand() {
    m_applying = false;
    if (m_open) {
        const std::string command = m_open->command;
        openStep(command);
    }
}

void UndoHistory::commandEnds() {
    if (!m_open) {
        return;
    }
    std::unique_ptr<UndoStep> step = std::move(m_open);
    finishStep(*step);
    m_recordsTaken.clear();
    const bool wasUndo = m_stepIsUndo;
    m_stepIsUndo = false;
    if (step->changesNothing()) {
        return;
    }
    // What a reactor did at the end of U is in no step.
    if (wasUndo) {
        forgetAll();
        return;
    }
    dropUndone();
    m_steps.push_back(std::move(step));
    ++m_position;
}

// What the step made needs no state of its own: an undo takes it out as it is,
// and a redo puts it back so.
void UndoHistory::finishStep(UndoStep& step) {
    // An entity's look was held against it when it closed (noteClosedAfterWrite).
    step.newEntities = madeSince(m_entitiesAtBegin, entitiesOf(m_drawing).size());

    const std::vector<AcDbLayerTableRecord*>& layers = layersOf(m_drawing).inOrder;
    step.newLayers = madeSince(m_layersAtBegin, layers.size());
    keepChanged(step.layers,
                std::vector<AcDbLayerTableRecord*>(layers.end() - step.newLayers, layers.end()),
                &LayerState::layer);
    const std::vector<AcDbLinetypeTableRecord*>& linetypes = linetypesOf(m_drawing).inOrder;
    step.newLinetypes = madeSince(m_linetypesAtBegin, linetypes.size());
    keepChanged(
        step.linetypes,
        std::vector<AcDbLinetypeTableRecord*>(linetypes.end() - step.newLinetypes, linetypes.end()),
        &LinetypeState::linetype);

    step.currentLayerChanged = m_drawing.clayer() != m_currentLayerAtBegin;
    step.currentLayer = m_currentLayerAtBegin;
}

void UndoHistory::noteOpenForWrite(AcDbObject& object) {
    if (!m_open || m_applying) {
        return;
    }
    // By the host's own classes: a cast by the compiler's type names costs more
    // than the rest of an entity's record, and a tidy opens every entity it moves.
    if (object.isKindOf(AcDbEntity::desc())) {
        AcDbEntity& entity = static_cast<AcDbEntity&>(object);
        HostSide::EntityData& data = HostSide::data(entity);
        if (data.undoStep != m_serial) {
            data.undoStep = m_serial;
            m_open->looks.push_back(EntityLook::of(entity));
        }
    } else if (object.isKindOf(AcDbLayerTableRecord::desc())) {
        if (m_recordsTaken.insert(&object).second) {
            m_open->layers.push_back(LayerState::of(static_cast<AcDbLayerTableRecord&>(object)));
        }
    } else if (object.isKindOf(AcDbLinetypeTableRecord::desc())) {
        if (m_recordsTaken.insert(&object).second) {
            m_open->linetypes.push_back(
                LinetypeState::of(static_cast<AcDbLinetypeTableRecord&>(object)));
        }
    }
}

// Held against the entity while it is at hand: what it left as it was is no
// change. Entities are opened and closed one after the other, so it is the last
// look taken.
void UndoHistory::noteClosedAfterWrite(const AcDbObject& object) {
    if (!m_open || m_applying || m_open->looks.empty()) {
        return;
    }
    const EntityLook& last = m_open->looks.back();
    if (static_cast<const AcDbObject*>(last.entity) == &object && last.sameAs(*last.entity)) {
        HostSide::data(*last.entity).undoStep = 0;
        m_open->looks.pop_back();
    }
}

// The serials start again: no entity may keep one a new step could have.
void UndoHistory::forgetMarks() {
    for (AcDbEntity* entity : entitiesOf(m_drawing)) {
        HostSide::data(*entity).undoStep = 0;
    }
    for (const std::unique_ptr<UndoStep>& step : m_steps) {
        for (AcDbEntity* entity : step->takenEntities) {
            HostSide::data(*entity).undoStep = 0;
        }
    }
}

void UndoHistory::noteChange() {
    if (!m_open) {
        forgetAll();
    }
}

// A change in no step: a step undone on top of it could find the drawing other
// than it left it (an entity moved onto a layer the step made), so none is.
void UndoHistory::forgetAll() {
    m_steps.clear();
    m_position = 0;
    m_undoGroups.clear();
    m_savedAt = -1;
}

void UndoHistory::noteSaved() {
    m_savedAt = long(m_position);
}

void UndoHistory::dropUndone() {
    if (m_position < m_steps.size()) {
        m_steps.resize(m_position);
        if (m_savedAt > long(m_position)) {
            m_savedAt = -1;
        }
    }
    m_undoGroups.clear();
}

// Newest first, each kind in the order that keeps the drawing whole at every
// moment: the entities go before the layers they may lie on, the current layer is
// back before a layer is frozen again, the layers let go of a linetype before it
// goes.
void UndoHistory::takeBack(UndoStep& step) {
    step.looks.forEach([](EntityLook& look) { look.swapWith(*look.entity); });
    std::vector<AcDbEntity*>& entities = entitiesOf(m_drawing);
    const size_t made = std::min(step.newEntities, entities.size());
    step.takenEntities.assign(entities.end() - made, entities.end());
    entities.resize(entities.size() - made);
    for (AcDbEntity* entity : step.takenEntities) {
        setReachable(entity, false);
    }
    takeOut(layersOf(m_drawing), step.newLayers, step.takenLayers);
    if (step.currentLayerChanged) {
        std::swap(HostSide::impl(m_drawing).clayer, step.currentLayer);
    }
    for (LayerState& layer : step.layers) {
        layer.swapWith(*layer.layer);
    }
    takeOut(linetypesOf(m_drawing), step.newLinetypes, step.takenLinetypes);
    for (LinetypeState& linetype : step.linetypes) {
        linetype.swapWith(*linetype.linetype);
    }
}

// The other way round: the linetypes are there before a layer takes one, the
// layers before an entity lies on one.
void UndoHistory::bringBack(UndoStep& step) {
    for (LinetypeState& linetype : step.linetypes) {
        linetype.swapWith(*linetype.linetype);
    }
    putBack(linetypesOf(m_drawing), step.takenLinetypes);
    if (step.currentLayerChanged) {
        std::swap(HostSide::impl(m_drawing).clayer, step.currentLayer);
    }
    for (LayerState& layer : step.layers) {
        layer.swapWith(*layer.layer);
    }
    putBack(layersOf(m_drawing), step.takenLayers);
    std::vector<AcDbEntity*>& entities = entitiesOf(m_drawing);
    for (AcDbEntity* entity : step.takenEntities) {
        entities.push_back(entity);
        setReachable(entity, true);
    }
    std::vector<AcDbEntity*>().swap(step.takenEntities);
    step.looks.forEach([](EntityLook& look) { look.swapWith(*look.entity); });
}

bool UndoHistory::undo(int count, std::vector<std::string>& undone) {
    if (drawingRecords().openObjects > 0) {
        return false;
    }
    startUndoCommand();
    size_t done = 0;
    for (; done < size_t(std::max(count, 0)) && m_position > 0; ++done) {
        UndoStep& step = *m_steps[--m_position];
        takeBack(step);
        undone.push_back(step.command);
    }
    endUndoCommand();
    if (done > 0) {
        m_undoGroups.push_back(done);
    }
    settle();
    return true;
}

bool UndoHistory::redo(std::vector<std::string>& redone) {
    if (drawingRecords().openObjects > 0) {
        return false;
    }
    startUndoCommand();
    if (m_undoGroups.empty()) {
        endUndoCommand();
        settle();
        return true;
    }
    const size_t count = m_undoGroups.back();
    m_undoGroups.pop_back();
    for (size_t done = 0; done < count && m_position < m_steps.size(); ++done) {
        UndoStep& step = *m_steps[m_position++];
        bringBack(step);
        redone.push_back(step.command);
    }
    endUndoCommand();
    settle();
    return true;
}

void UndoHistory::settle() {
    HostSide::impl(m_drawing).modified = long(m_position) != m_savedAt;
}

size_t UndoHistory::bytes() const {
    size_t total =
        m_steps.capacity() * sizeof(m_steps[0]) + m_undoGroups.capacity() * sizeof(m_undoGroups[0]);
    for (const std::unique_ptr<UndoStep>& step : m_steps) {
        total += step->bytes();
    }
    return total;
}

size_t UndoHistory::objects() const {
    size_t total = 0;
    for (const std::unique_ptr<UndoStep>& step : m_steps) {
        total += step->objects();
    }
    return total;
}
