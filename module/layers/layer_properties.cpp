/*
 * Resolves a linetype name to an id within one drawing, then writes linetype and other presets to
 * a layer record. The record must already be open for write, and the id must come from the
 * record's own drawing.
 */
#include "layers/layer_properties.h"

#include "layers/opened_object.h"

#include <string.h>

namespace {

AcDbObjectId LinetypeInDrawing(AcDbDatabase* database, const std::string& name) {
    AcDbLinetypeTable* table = nullptr;
    AcDbObjectId id;
    if (database->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) {
        return id;
    }
    // Closes the table on return, so it is no longer open when the caller loads a linetype into
    // it.
    OpenedObject tableOpen(table);
    if (table->getAt(name.c_str(), id, false) != Acad::eOk) {
        id.setNull();
    }
    return id;
}

} // namespace

AcDbObjectId FindOrLoadLinetype(AcDbDatabase* database, const std::string& name, bool& found) {
    found = true;
    AcDbObjectId id = LinetypeInDrawing(database, name);
    if (id.isNull() && database->loadLineTypeFile(name.c_str(), nullptr) == Acad::eOk) {
        // The load reports only a status, so the id takes a second lookup.
        id = LinetypeInDrawing(database, name);
    }
    if (id.isNull()) {
        found = false;
        // The caller still gets a usable id; only found tells it that the name failed.
        id = database->continuousLinetype();
    }
    return id;
}

bool SetLayerProperties(AcDbLayerTableRecord* record, AcDbObjectId linetype,
                        const LayerProperties& properties) {
    bool changed = false;
    if (!linetype.isNull() && record->linetypeObjectId() != linetype) {
        changed = record->setLinetypeObjectId(linetype) == Acad::eOk || changed;
    }
    if (properties.hasLineweight && record->lineWeight() != properties.lineweight) {
        // The setter stands left of the || so that it runs even when changed is already true.
        changed = record->setLineWeight(properties.lineweight) == Acad::eOk || changed;
    }
    if (properties.hasPlottable && record->isPlottable() != properties.plottable) {
        changed = record->setIsPlottable(properties.plottable) == Acad::eOk || changed;
    }
    if (properties.hasDescription &&
        strcmp(record->description(), properties.description.c_str()) != 0) {
        changed = record->setDescription(properties.description.c_str()) == Acad::eOk || changed;
    }
    return changed;
}
