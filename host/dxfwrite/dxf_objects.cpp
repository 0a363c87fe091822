/*
 * Writes the classes the file declares and then a small tree of objects: a root dictionary, the
 * dictionaries below it, two layouts and a plot style placeholder. The objects are tied together
 * by handles alone: a dictionary names its entries by handle, and each entry names that dictionary
 * as its owner. Both ends take their values from one DxfObjectHandles, which is what keeps them in
 * agreement.
 */
#include "dxfwrite/dxf_objects.h"
#include "dxfwrite/dxf_handles.h"

namespace {
struct Entry {
    const char* name;
    DxfHandle handle;
};

// Leaves the object open after its last entry, so a caller can add the groups of a derived class
// before the next group 0 starts another object.
void dictionary(DxfStream& dxf, const char* type, DxfHandle handle, DxfHandle owner,
                std::initializer_list<Entry> entries) {
    dxf.text(0, type);
    dxf.handle(5, handle);
    dxf.handle(330, owner);
    dxf.text(100, "AcDbDictionary");
    dxf.integer(281, 1); // an entry whose name is taken is kept
    for (const Entry& entry : entries) {
        dxf.text(3, entry.name);
        dxf.handle(350, entry.handle);
    }
}

// A layout as a CAD program makes one unasked: no printer, A3 landscape in
// millimetres, the whole of its space shown.
void layout(DxfStream& dxf, DxfHandle handle, DxfHandle owner, const char* name, int order,
            DxfHandle record, bool model) {
    dxf.text(0, "LAYOUT");
    dxf.handle(5, handle);
    dxf.handle(330, owner);
    dxf.text(100, "AcDbPlotSettings");
    dxf.text(1, "");
    dxf.text(2, "");
    dxf.text(4, "A3");
    dxf.text(6, "");
    dxf.real(40, 7.5);
    dxf.real(41, 20.0);
    dxf.real(42, 7.5);
    dxf.real(43, 20.0);
    dxf.real(44, 420.0);
    dxf.real(45, 297.0);
    for (int code = 46; code <= 49; ++code) {
        dxf.real(code, 0.0);
    }
    dxf.real(140, 0.0);
    dxf.real(141, 0.0);
    dxf.real(142, 1.0);
    dxf.real(143, 1.0);
    // Apart from name, order and block record, this is where the model and paper layouts differ.
    dxf.integer(70, model ? 1024 : 0);
    dxf.integer(72, 1); // millimetres
    dxf.integer(73, 1); // landscape
    dxf.integer(74, 5); // the layout's extents
    dxf.text(7, "");
    dxf.integer(75, 16);
    dxf.integer(76, 0);
    dxf.integer(77, 2);
    dxf.integer(78, 300);
    dxf.real(147, 1.0);
    dxf.real(148, 0.0);
    dxf.real(149, 0.0);
    // The marker starts a new set of meanings for the codes: 1, 70 and 76 come again below with
    // other values, so no group may move across it.
    dxf.text(100, "AcDbLayout");
    dxf.text(1, name);
    dxf.integer(70, 1);
    dxf.integer(71, order);
    dxf.planePoint(10, 0, 0);
    dxf.planePoint(11, 420, 297);
    dxf.point(12, 0, 0);
    // The extents start inside out, lowest corner at 1e20 and highest at -1e20, which marks them
    // as empty. DxfStream::real writes 1e+20, which has an exponent and so gets no .0 added.
    dxf.point(14, 1e20, 1e20);
    dxf.point(15, -1e20, -1e20);
    dxf.real(146, 0.0);
    dxf.point(13, 0, 0);
    dxf.point(16, 1, 0);
    dxf.point(17, 0, 1);
    dxf.integer(76, 1);
    // This second 330 names the block record the layout shows; the one before the first marker is
    // the owner.
    dxf.handle(330, record);
}

// entity: the class is one of entities, not of objects.
void dxfClass(DxfStream& dxf, const char* name, const char* cppName, int proxyFlags, bool entity) {
    dxf.text(0, "CLASS");
    dxf.text(1, name);
    dxf.text(2, cppName);
    dxf.text(3, "ObjectDBX Classes");
    dxf.integer(90, proxyFlags);
    dxf.integer(280, 0);
    dxf.integer(281, entity ? 1 : 0);
}
} // namespace

void writeClasses(DxfStream& dxf) {
    dxf.text(0, "SECTION");
    dxf.text(2, "CLASSES");
    dxfClass(dxf, "ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault", 0, false);
    dxfClass(dxf, "ACDBPLACEHOLDER", "AcDbPlaceHolder", 0, false);
    dxfClass(dxf, "LAYOUT", "AcDbLayout", 0, false);
    // The proxy flags the class has in every file that holds one.
    dxfClass(dxf, "ARC_DIMENSION", "AcDbArcDimension", 1025, true);
    dxf.text(0, "ENDSEC");
}

// The values go to the fields by position and all have the same type, so a changed order in
// DxfObjectHandles would still compile but mix up the handles.
const DxfObjectHandles kDxfFixedObjectHandles = {
    kHandleRootDictionary,  kHandleGroupDictionary,  kHandleLayoutDictionary,
    kHandleModelLayout,     kHandlePaperLayout,      kHandlePlotStyleDictionary,
    kHandleNormalPlotStyle, kHandleModelSpaceRecord, kHandlePaperSpaceRecord};

void writeObjects(DxfStream& dxf, const DxfObjectHandles& h) {
    dxf.text(0, "SECTION");
    dxf.text(2, "OBJECTS");
    // The root comes first in the section and has owner 0, as nothing holds it.
    dictionary(dxf, "DICTIONARY", h.root, 0,
               {{"ACAD_GROUP", h.groups},
                {"ACAD_LAYOUT", h.layouts},
                {"ACAD_PLOTSTYLENAME", h.plotStyles}});
    dictionary(dxf, "DICTIONARY", h.groups, h.root, {});
    dictionary(dxf, "DICTIONARY", h.layouts, h.root,
               {{"Model", h.modelLayout}, {"Layout1", h.paperLayout}});
    dictionary(dxf, "ACDBDICTIONARYWDFLT", h.plotStyles, h.root, {{"Normal", h.normalPlotStyle}});
    // Still part of the plot style dictionary opened by the call above: its default is the same
    // placeholder that its entry Normal names.
    dxf.text(100, "AcDbDictionaryWithDefault");
    dxf.handle(340, h.normalPlotStyle);
    dxf.text(0, "ACDBPLACEHOLDER");
    dxf.handle(5, h.normalPlotStyle);
    dxf.handle(330, h.plotStyles);
    layout(dxf, h.modelLayout, h.layouts, "Model", 0, h.modelSpaceRecord, true);
    layout(dxf, h.paperLayout, h.layouts, "Layout1", 1, h.paperSpaceRecord, false);
    dxf.text(0, "ENDSEC");
}
