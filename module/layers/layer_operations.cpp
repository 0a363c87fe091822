#include "layers/layer_operations.h"
#include "layers/opened_object.h"

#include "hostapi/cmdline.h"
#include "hostapi/database.h"
#include "hostapi/sysvars.h"

#include <memory>

namespace {
AcDbDatabase* WorkingDatabase() {
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    return services ? services->workingDatabase() : nullptr;
}

// Opens the layer table for write; null when the host refuses, and then the
// table must not be touched.
AcDbLayerTable* OpenLayerTable(AcDbDatabase* database) {
    AcDbLayerTable* table = nullptr;
    if (!database || database->getSymbolTable(table, AcDb::kForWrite) != Acad::eOk) {
        return nullptr;
    }
    return table;
}
} // namespace

EnsuredLayer EnsureLayer(const char* layerName, int colorIndex, const LayerProperties& properties,
                         bool& linetypeFound) {
    linetypeFound = true;
    AcDbDatabase* database = WorkingDatabase();
    AcDbLayerTable* table = OpenLayerTable(database);
    if (!table) {
        return EnsuredLayer::kUnavailable;
    }
    OpenedObject tableOpen(table);
    if (table->has(layerName)) {
        tableOpen.close();
        acutPrintf("\nLayer schon vorhanden !");
        return EnsuredLayer::kExisting;
    }
    // Found (or loaded into the drawing) before the record exists, so that a
    // refused name leaves nothing half made but a loaded linetype.
    AcDbObjectId linetype;
    if (!properties.linetype.empty()) {
        linetype = FindOrLoadLinetype(database, properties.linetype, linetypeFound);
    }

    std::unique_ptr<AcDbLayerTableRecord> record(new AcDbLayerTableRecord);
    record->setName(layerName);
    record->setIsFrozen(false);
    record->setIsOff(false);
    record->setVPDFLT(false);
    record->setIsLocked(false);
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex & 0xFFFF));
    record->setColor(color);

    if (table->add(record.get()) != Acad::eOk) {
        return EnsuredLayer::kRefused; // the refused record is still ours: unique_ptr deletes it
    }
    // Declared after the table's closer, so the record is closed first.
    OpenedObject recordOpen(record.get());
    AcDbLayerTableRecord* resident = record.release();
    // A linetype belongs to a drawing: the record takes one once it is in it.
    if (!properties.empty()) {
        SetLayerProperties(resident, linetype, properties);
    }
    return EnsuredLayer::kCreated;
}

bool ForceLayerPreset(const char* layerName, int colorIndex, const LayerProperties& properties,
                      bool& linetypeFound) {
    linetypeFound = true;
    AcDbDatabase* database = WorkingDatabase();
    AcDbObjectId linetype;
    if (database && !properties.linetype.empty()) {
        linetype = FindOrLoadLinetype(database, properties.linetype, linetypeFound);
    }
    AcDbLayerTable* table = OpenLayerTable(database);
    if (!table) {
        return false;
    }
    OpenedObject tableOpen(table);
    AcDbObjectId layerId;
    AcDbLayerTableRecord* record = nullptr;
    if (table->getAt(layerName, layerId, false) != Acad::eOk ||
        acdbOpenObject(record, layerId, AcDb::kForWrite) != Acad::eOk) {
        return false;
    }
    OpenedObject recordOpen(record);
    bool changed = false;
    if (colorIndex >= 1 && colorIndex <= 255 && record->color().colorIndex() != colorIndex) {
        AcCmColor color;
        color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
        record->setColor(color);
        changed = true;
    }
    return SetLayerProperties(record, linetype, properties) || changed;
}

namespace {
struct LayerFlags {
    bool frozen = false;
    bool off = false;
};

// A record the host will not open for read counts as thawed and on; setClayer
// still refuses a frozen one.
LayerFlags ReadLayerFlags(AcDbObjectId layerId) {
    LayerFlags flags;
    AcDbLayerTableRecord* record = nullptr;
    if (acdbOpenObject(record, layerId, AcDb::kForRead) != Acad::eOk) {
        return flags;
    }
    OpenedObject recordOpen(record);
    flags.frozen = record->isFrozen();
    flags.off = record->isOff();
    return flags;
}

// True when the record could be opened for write and is now thawed and on.
bool ThawAndSwitchOn(AcDbObjectId layerId) {
    AcDbLayerTableRecord* record = nullptr;
    if (acdbOpenObject(record, layerId, AcDb::kForWrite) != Acad::eOk) {
        return false;
    }
    OpenedObject recordOpen(record);
    record->setIsFrozen(false);
    record->setIsOff(false);
    return true;
}

// The restore at a command's end has no use for the flags, so only a switch
// opens the record.
LayerSwitch SetCurrentLayer(const char* layerName, bool readFlags, bool thaw) {
    AcDbDatabase* database = WorkingDatabase();
    AcDbLayerTable* table = OpenLayerTable(database);
    if (!table) {
        return LayerSwitch::kFailed;
    }
    OpenedObject tableOpen(table);
    AcDbObjectId layerId;
    if (table->getAt(layerName, layerId, false) != Acad::eOk) {
        return LayerSwitch::kFailed;
    }
    LayerFlags flags = readFlags ? ReadLayerFlags(layerId) : LayerFlags();
    const bool thawed = thaw && (flags.frozen || flags.off) && ThawAndSwitchOn(layerId);
    if (thawed) {
        flags = LayerFlags();
    }
    if (flags.frozen) {
        return LayerSwitch::kFrozen;
    }
    switch (database->setClayer(layerId)) {
    case Acad::eOk:
        if (thawed) {
            return LayerSwitch::kSwitchedAfterThawing;
        }
        return flags.off ? LayerSwitch::kSwitchedToOffLayer : LayerSwitch::kSwitched;
    case Acad::eLayerFrozen:
        return LayerSwitch::kFrozen;
    default:
        return LayerSwitch::kFailed;
    }
}
} // namespace

AcDbObjectId FindLayerId(const char* layerName) {
    AcDbObjectId layerId;
    AcDbLayerTable* table = nullptr;
    AcDbDatabase* database = WorkingDatabase();
    if (!layerName || !database || database->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) {
        return layerId;
    }
    OpenedObject tableOpen(table);
    if (table->getAt(layerName, layerId, false) != Acad::eOk) {
        layerId.setNull();
    }
    return layerId;
}

LayerState ReadLayerState(const char* layerName) {
    return ReadLayerState(FindLayerId(layerName));
}

LayerState ReadLayerState(AcDbObjectId layerId) {
    LayerState state;
    AcDbLayerTableRecord* record = nullptr;
    if (layerId.isNull() || acdbOpenObject(record, layerId, AcDb::kForRead) != Acad::eOk) {
        return state;
    }
    OpenedObject recordOpen(record);
    state.exists = true;
    state.frozen = record->isFrozen();
    state.off = record->isOff();
    state.locked = record->isLocked();
    return state;
}

bool ThawLayer(const char* layerName) {
    const AcDbObjectId layerId = FindLayerId(layerName);
    return !layerId.isNull() && ThawAndSwitchOn(layerId);
}

LayerSwitch SwitchToLayer(const char* layerName, bool thaw) {
    return SetCurrentLayer(layerName, true, thaw);
}

bool MakeLayerCurrent(const char* layerName) {
    const LayerSwitch result = SetCurrentLayer(layerName, false, false);
    return result == LayerSwitch::kSwitched || result == LayerSwitch::kSwitchedToOffLayer;
}

std::string GetCurrentLayerName() {
    AcResultBuffer buffer(RTSHORT);
    resbuf* rb = buffer.get();
    if (!rb) {
        return std::string();
    }
    acedGetVar("CLAYER", rb);
    if (rb->restype != RTSTR || !rb->resval.rstring) {
        return std::string();
    }
    return std::string(rb->resval.rstring);
}
