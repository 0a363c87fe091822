/*
 * Keeps a table of class names and parents and turns an entry into a registered runtime class when
 * it is first asked for. drawingClass() looks in its cache and on a miss gets the parent first, by
 * calling itself, so a class is registered after the one it derives from. desc() methods such as
 * AcDbBlockTable's fetch their descriptors here.
 */
#include "drawing/drawing_classes.h"
#include "core/classes.h"

namespace {
struct ClassEntry {
    const char* name;
    int parent; // index into the table, or -1 for AcRxObject
};

// The rows must stand in the order of the DrawingClass enum, because its values serve as row
// numbers, both for lookups and for the parent column.
const ClassEntry kClasses[kDrawingClassCount] = {
    {"AcDbObject", -1},
    {"AcDbSymbolTable", kDrawingObject},
    {"AcDbLayerTable", kDrawingSymbolTable},
    {"AcDbSymbolTableRecord", kDrawingObject},
    {"AcDbLayerTableRecord", kDrawingSymbolTableRecord},
    {"AcDbDatabase", -1},
    {"AcDbLinetypeTable", kDrawingSymbolTable},
    {"AcDbLinetypeTableRecord", kDrawingSymbolTableRecord},
    {"AcDbBlockTable", kDrawingSymbolTable},
    {"AcDbBlockTableRecord", kDrawingSymbolTableRecord},
    {"AcDbEntity", kDrawingObject},
    {"AcDbHatch", kDrawingEntity},
    {"AcDbDimension", kDrawingEntity},
    {"AcDbRotatedDimension", kDrawingDimension},
    {"AcDbAlignedDimension", kDrawingDimension},
    {"AcDbRadialDimension", kDrawingDimension},
    {"AcDbRadialDimensionLarge", kDrawingDimension},
    {"AcDbDiametricDimension", kDrawingDimension},
    {"AcDb2LineAngularDimension", kDrawingDimension},
    {"AcDb3PointAngularDimension", kDrawingDimension},
    {"AcDbOrdinateDimension", kDrawingDimension},
    {"AcDbArcDimension", kDrawingDimension},
    {"AcDbLeader", kDrawingEntity},
    {"AcDbMLeader", kDrawingEntity},
    {"AcDbText", kDrawingEntity},
    {"AcDbMText", kDrawingEntity},
    {"AcDbOtherEntity", kDrawingEntity},
};
} // namespace

AcRxClass* drawingClass(DrawingClass which) {
    static AcRxClass* made[kDrawingClassCount] = {};
    if (!made[which]) {
        const ClassEntry& entry = kClasses[which];
        // If kDrawingRotatedDimension is asked for first, AcDbObject, AcDbEntity, AcDbDimension
        // and AcDbRotatedDimension are registered in that order.
        AcRxClass* parent = entry.parent < 0
                                ? AcRxObject::desc()
                                : drawingClass(static_cast<DrawingClass>(entry.parent));
        made[which] = hostRegisterBuiltinClass(entry.name, parent);
    }
    return made[which];
}
