/*
 * Writes the groups that open tables, table records, entities and blocks, in the order handle,
 * owner, class markers, then the object's own values. Apart from the empty table and ENDBLK, the
 * functions leave the object open, and the caller goes on with its remaining groups.
 */
#include "dxfwrite/dxf_records.h"
#include "dxfcodes/dxf_record_codes.h"

// The caller writes the records and then ENDTAB; the owner is 0 because a table belongs to no
// other object.
void beginTable(DxfStream& dxf, const char* name, DxfHandle handle, int entries) {
    dxf.text(0, "TABLE");
    dxf.text(2, name);
    dxf.handle(5, handle);
    dxf.handle(330, 0);
    dxf.text(100, "AcDbSymbolTable");
    dxf.integer(70, entries);
}

void writeEmptyTable(DxfStream& dxf, const char* name, DxfHandle handle) {
    beginTable(dxf, name, handle, 0);
    dxf.text(0, "ENDTAB");
}

void beginTableRecord(DxfStream& dxf, const char* type, DxfHandle handle, DxfHandle owner,
                      const char* subclass) {
    dxf.text(0, type);
    dxf.handle(5, handle);
    dxf.handle(330, owner);
    dxf.text(100, "AcDbSymbolTableRecord");
    dxf.text(100, subclass);
}

void beginEntity(DxfStream& dxf, const char* type, DxfHandle handle, DxfHandle owner,
                 const DxfEntityLook& look, const char* subclass) {
    dxf.text(0, type);
    dxf.handle(5, handle);
    dxf.handle(330, owner);
    dxf.text(100, "AcDbEntity");
    dxf.text(kDxfEntityLook.layer, look.layer);
    // Linetype, colour and lineweight are left out when the entity has none of its own, and a
    // reader then takes them from the layer.
    if (!look.linetype.empty()) {
        dxf.text(kDxfEntityLook.linetype, look.linetype);
    }
    if (look.hasColor) {
        dxf.integer(kDxfEntityLook.color, look.colorIndex);
    }
    if (look.hasLineweight) {
        dxf.integer(kDxfEntityLook.lineweight, look.lineweight);
    }
    dxf.text(100, subclass);
}

void beginBlock(DxfStream& dxf, const std::string& name, int flags, DxfHandle record,
                DxfHandle handle) {
    // The "0" becomes a DxfEntityLook of layer 0 with nothing of its own.
    beginEntity(dxf, "BLOCK", handle, record, "0", "AcDbBlockBegin");
    dxf.text(2, name);
    dxf.integer(70, flags);
    dxf.point(10, 0, 0);
    dxf.text(3, name);
    dxf.text(1, ""); // no external reference
}

void endBlock(DxfStream& dxf, DxfHandle record, DxfHandle handle) {
    beginEntity(dxf, "ENDBLK", handle, record, "0", "AcDbBlockEnd");
}
