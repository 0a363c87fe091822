/*
 * Finds a symbol table's records by name, through the key layerNameKey() makes of it, and only
 * while the table is open for reading.
 */
#include "drawing/database_impl.h"
#include "drawing/layer_names.h"

bool symbolIndexHas(const AcDbObject& table, const SymbolIndex& index, const char* name) {
    if (!name || !table.isReadEnabled()) {
        return false;
    }
    return index.byKey.count(layerNameKey(name)) != 0;
}

Acad::ErrorStatus symbolIndexGetAt(const AcDbObject& table, const SymbolIndex& index,
                                   const char* name, AcDbObjectId& id) {
    // A closed table is reported before a null name; id changes only when the name is found.
    if (!table.isReadEnabled()) {
        return Acad::eWasNotOpen;
    }
    if (!name) {
        return Acad::eKeyNotFound;
    }
    auto found = index.byKey.find(layerNameKey(name));
    if (found == index.byKey.end()) {
        return Acad::eKeyNotFound;
    }
    id = found->second;
    return Acad::eOk;
}
