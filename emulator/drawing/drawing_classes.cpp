/*
 * Makes the runtime class descriptors of the drawing types on demand from a constant table and
 * keeps each for later calls. Asking for one class also makes the ancestors it is linked to.
 */
#include "emulator/drawing/drawing_classes.h"

namespace {
struct ClassEntry {
    const char* name;
    const char* parentName;
    int parent; // index into the table, or -1 for AcRxObject
};

// Rows follow the order of the DrawingClass values, because that value is the index.
const ClassEntry kClasses[kDrawingClassCount] = {
    {"AcDbObject", "AcRxObject", -1},
    {"AcDbSymbolTable", "AcDbObject", kDrawingObject},
    {"AcDbLayerTable", "AcDbSymbolTable", kDrawingSymbolTable},
    {"AcDbSymbolTableRecord", "AcDbObject", kDrawingObject},
    {"AcDbLayerTableRecord", "AcDbSymbolTableRecord", kDrawingSymbolTableRecord},
    {"AcDbDatabase", "AcRxObject", -1},
};
} // namespace

AcRxClass* drawingClass(DrawingClass which) {
    static AcRxClass* made[kDrawingClassCount] = {};
    if (!made[which]) {
        const ClassEntry& entry = kClasses[which];
        AcRxClass* cls = new AcRxClass(entry.name, entry.parentName, 0, nullptr, nullptr, nullptr);
        // The recursion climbs the parent column until a row with -1, which hangs on AcRxObject.
        cls->setParent(entry.parent < 0 ? AcRxObject::desc()
                                        : drawingClass(static_cast<DrawingClass>(entry.parent)));
        made[which] = cls;
    }
    return made[which];
}
