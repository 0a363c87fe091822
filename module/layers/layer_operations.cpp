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

void EnsureLayer(const char* layerName, int colorIndex) {
    AcDbLayerTable* table = OpenLayerTable(WorkingDatabase());
    if (!table) {
        return;
    }
    OpenedObject tableOpen(table);
    if (table->has(layerName)) {
        tableOpen.close();
        acutPrintf("\nLayer schon vorhanden !");
        return;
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
        return; // the refused record is still ours: unique_ptr deletes it
    }
    // Declared after the table's closer, so the record is closed first.
    OpenedObject recordOpen(record.release());
}

bool MakeLayerCurrent(const char* layerName) {
    AcDbDatabase* database = WorkingDatabase();
    AcDbLayerTable* table = OpenLayerTable(database);
    if (!table) {
        return false;
    }
    OpenedObject tableOpen(table);
    AcDbObjectId layerId;
    if (table->getAt(layerName, layerId, false) != Acad::eOk) {
        return false;
    }
    return database->setClayer(layerId) == Acad::eOk;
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
