/*
 * Writes the TABLES section of a DXF file as pairs of group code and value on a DxfStream.
 * writeTables runs the table writers in a fixed order; a table writer opens its table with a
 * handle and a record count, writes records owned by that handle and closes with ENDTAB. The
 * record writers outside the unnamed namespace take handle and owner as arguments, so they also
 * work without a table around them. Handles come from fixed constants and the DxfHandlePlan, and
 * no state is kept here between calls.
 */
#include "dxfwrite/dxf_tables.h"
#include "dxfwrite/dxf_host_form.h"
#include "dxfwrite/dxf_records.h"

#include <stdio.h>

const char kDxfTextStyle[] = "Standard";
const char kDxfDimensionStyle[] = "Standard";

namespace {
// Used by the format table and by dimensionStyleText, so the text made here has the decimals the
// style asks for.
const int kDimensionDecimals = 4;

struct DimensionVariable {
    const char* header;
    int styleCode;
    int value;
};

// Rows are written in this order. The separator goes out as its character code, 46 for a point.
// The settings for zeros must agree with what dimensionStyleText strips.
const DimensionVariable kDimensionFormat[] = {
    {"$DIMDEC", 271, kDimensionDecimals}, // decimal places of a length
    {"$DIMZIN", 78, 8},                   // zeros at the end left out
    {"$DIMADEC", 179, kDimensionDecimals},
    {"$DIMAZIN", 79, 2},   // zeros at the end of an angle left out
    {"$DIMLUNIT", 277, 2}, // decimal
    {"$DIMAUNIT", 275, 0}, // decimal degrees
    {"$DIMDSEP", 278, '.'},
};

// The active viewport shows the whole drawing.
void viewportTable(DxfStream& dxf, const DxfExtents& extents) {
    beginTable(dxf, "VPORT", kHandleVportTable, 1);
    beginTableRecord(dxf, "VPORT", kHandleActiveVport, kHandleVportTable,
                     "AcDbViewportTableRecord");
    dxf.text(2, "*Active");
    dxf.integer(70, 0);
    dxf.planePoint(10, 0, 0);
    dxf.planePoint(11, 1, 1);
    double width = extents.any ? extents.maxX - extents.minX : 100;
    double height = extents.any ? extents.maxY - extents.minY : 100;
    double centreX = extents.any ? (extents.minX + extents.maxX) / 2 : 50;
    double centreY = extents.any ? (extents.minY + extents.maxY) / 2 : 50;
    const double aspect = 1.5;
    // The height that fits the drawing both ways, with a tenth to spare. At 300 wide and 100 high
    // the width decides: 300 / 1.5 = 200, times 1.1 gives 220. The empty drawing's square of 100
    // gives 110 from its height.
    double viewHeight = (height * aspect > width ? height : width / aspect) * 1.1;
    dxf.planePoint(12, centreX, centreY);
    dxf.planePoint(13, 0, 0);
    dxf.planePoint(14, 10, 10);
    dxf.planePoint(15, 10, 10);
    dxf.real(16, 0);
    dxf.real(26, 0);
    dxf.real(36, 1);
    dxf.point(17, 0, 0);
    // A drawing of a single point has extents without size, and a view needs a height above 0.
    dxf.real(40, viewHeight > 0 ? viewHeight : 100);
    dxf.real(41, aspect);
    dxf.real(42, 50);
    dxf.real(43, 0);
    dxf.real(44, 0);
    dxf.real(50, 0);
    dxf.real(51, 0);
    dxf.integer(71, 0);
    dxf.integer(72, 1000);
    dxf.integer(73, 1);
    dxf.integer(74, 3);
    dxf.integer(75, 0);
    dxf.integer(76, 0);
    dxf.integer(77, 0);
    dxf.integer(78, 0);
    dxf.text(0, "ENDTAB");
}

// Shared by both kinds of linetype; dashes is read only below dashCount, so it may be null when
// that is 0.
void linetypeRecord(DxfStream& dxf, DxfHandle handle, DxfHandle owner, const char* name,
                    const char* description, int dashCount, const double* dashes, double length) {
    beginTableRecord(dxf, "LTYPE", handle, owner, "AcDbLinetypeTableRecord");
    dxf.text(kDxfLinetype.name, name);
    dxf.integer(kDxfLinetype.flags, 0);
    dxf.text(kDxfLinetype.description, description);
    dxf.integer(kDxfLinetype.alignment, 65); // the alignment every linetype has
    dxf.integer(kDxfLinetype.dashCount, dashCount);
    dxf.real(kDxfLinetype.patternLength, length);
    for (int i = 0; i < dashCount; ++i) {
        dxf.real(kDxfLinetype.dashLength, dashes[i]);
        dxf.integer(kDxfLinetype.dashKind, 0); // a plain dash, no shape or text in it
    }
}

void linetypeTable(DxfStream& dxf, const DxfDrawingSource& source, const DxfHandlePlan& handles) {
    beginTable(dxf, "LTYPE", kHandleLinetypeTable, 2 + source.linetypeCount());
    writePlainLinetypeRecord(dxf, "ByBlock", kHandleByBlock, kHandleLinetypeTable);
    writePlainLinetypeRecord(dxf, "ByLayer", kHandleByLayer, kHandleLinetypeTable);
    HostLinetypeInfo linetype;
    // Runs until linetypeAt refuses an index, while the table's count came from linetypeCount, so
    // a source must keep the two in step. The index also picks the handle.
    for (int i = 0; source.linetypeAt(i, linetype); ++i) {
        writeLinetypeRecord(dxf, linetype, handles.linetype(i), kHandleLinetypeTable);
    }
    dxf.text(0, "ENDTAB");
}

void layerTable(DxfStream& dxf, const DxfDrawingSource& source, const DxfHandlePlan& handles) {
    beginTable(dxf, "LAYER", kHandleLayerTable, source.layerCount());
    HostLayerInfo layer;
    for (int i = 0; source.layerAt(i, layer); ++i) {
        writeLayerRecord(dxf, layer, handles.layer(i), kHandleLayerTable, kHandleNormalPlotStyle);
    }
    dxf.text(0, "ENDTAB");
}

} // namespace

void writePlainLinetypeRecord(DxfStream& dxf, const char* name, DxfHandle handle, DxfHandle owner) {
    linetypeRecord(dxf, handle, owner, name, "", 0, nullptr, 0.0);
}

void writeLinetypeRecord(DxfStream& dxf, const HostLinetypeInfo& linetype, DxfHandle handle,
                         DxfHandle owner) {
    // Clamped first, so that the count in the record and the dashes written after it agree: -1
    // becomes 0, and a count above the maximum becomes the maximum.
    int dashes = linetype.dashCount < 0                          ? 0
                 : linetype.dashCount > HOST_LINETYPE_MAX_DASHES ? HOST_LINETYPE_MAX_DASHES
                                                                 : linetype.dashCount;
    linetypeRecord(dxf, handle, owner, linetype.name, linetype.description, dashes, linetype.dashes,
                   linetype.patternLength);
}

void writeLayerRecord(DxfStream& dxf, const HostLayerInfo& layer, DxfHandle handle, DxfHandle owner,
                      DxfHandle plotStyle) {
    beginTableRecord(dxf, "LAYER", handle, owner, "AcDbLayerTableRecord");
    dxf.text(kDxfLayer.name, layer.name);
    dxf.integer(kDxfLayer.flags, dxfLayerFlags(layer, 0));
    dxf.integer(kDxfLayer.color, dxfLayerColor(layer));
    dxf.text(kDxfLayer.linetype, layer.linetype);
    dxf.integer(kDxfLayer.plot, layer.plottable ? 1 : 0);
    dxf.integer(kDxfLayer.lineweight, layer.lineweight);
    if (plotStyle) {
        dxf.handle(kDxfLayer.plotStyle, plotStyle);
    }
    // Extended data closes a record in DXF, so it has to follow the last ordinary group.
    if (layer.description[0]) {
        writeLayerDescription(dxf, layer.description);
    }
}

// Clears the layer's three bits before setting them, so a bit set in others can also go off. With
// the format's values 1, 2 and 4, others 65 and a layer that is only locked give 64 | 4 = 68.
int dxfLayerFlags(const HostLayerInfo& layer, int others) {
    return (others & ~(kDxfLayerFrozen | kDxfLayerFrozenInNewViewports | kDxfLayerLocked)) |
           (layer.frozen ? kDxfLayerFrozen : 0) |
           (layer.vpdflt ? kDxfLayerFrozenInNewViewports : 0) |
           (layer.locked ? kDxfLayerLocked : 0);
}

// On or off travels in the sign and not in the flags: colour 7 is written as -7 while the layer is
// off.
int dxfLayerColor(const HostLayerInfo& layer) {
    // A layer that is off keeps its colour, written negative.
    return layer.off ? -layer.colorIndex : layer.colorIndex;
}

// The description where readers look for it (kDxfLayerDescription).
void writeLayerDescription(DxfStream& dxf, const std::string& description) {
    // The application name comes first because the strings after it belong to it; appIdTable
    // registers the same name. The description has to stay the second string.
    dxf.text(kDxfLayerDescription.application, kDxfLayerDescriptionApp);
    dxf.text(kDxfLayerDescription.string, "");
    dxf.text(kDxfLayerDescription.string, description);
}

void writeAppIdRecord(DxfStream& dxf, const char* name, DxfHandle handle, DxfHandle owner) {
    beginTableRecord(dxf, "APPID", handle, owner, "AcDbRegAppTableRecord");
    dxf.text(2, name);
    dxf.integer(70, 0);
}

void writeBlockRecord(DxfStream& dxf, const std::string& name, DxfHandle handle, DxfHandle owner,
                      DxfHandle layout) {
    beginTableRecord(dxf, "BLOCK_RECORD", handle, owner, "AcDbBlockTableRecord");
    dxf.text(2, name);
    if (layout) {
        dxf.handle(340, layout);
    }
}

namespace {
void styleTable(DxfStream& dxf) {
    beginTable(dxf, "STYLE", kHandleStyleTable, 1);
    writeTextStyleRecord(dxf, kHandleStandardStyle, kHandleStyleTable);
    dxf.text(0, "ENDTAB");
}

void appIdTable(DxfStream& dxf) {
    // The count is written by hand and must match the rows of apps.
    beginTable(dxf, "APPID", kHandleAppIdTable, 3);
    const struct {
        DxfHandle handle;
        const char* name;
    } apps[] = {{kHandleAppIdAcad, "ACAD"},
                {kHandleAppIdLayerStandard, kDxfLayerDescriptionApp},
                {kHandleAppIdHostForm, kDxfHostFormApp}};
    for (const auto& app : apps) {
        writeAppIdRecord(dxf, app.name, app.handle, kHandleAppIdTable);
    }
    dxf.text(0, "ENDTAB");
}

void dimensionStyleTable(DxfStream& dxf) {
    beginTable(dxf, "DIMSTYLE", kHandleDimStyleTable, 1);
    dxf.text(100, "AcDbDimStyleTable");
    // The last argument must be the handle styleTable gives its record, or the reference to the
    // text style leads nowhere.
    writeDimensionStyleRecord(dxf, kHandleStandardDimStyle, kHandleDimStyleTable,
                              kHandleStandardStyle);
    dxf.text(0, "ENDTAB");
}

void blockRecord(DxfStream& dxf, DxfHandle handle, const char* name, DxfHandle layout) {
    writeBlockRecord(dxf, name, handle, kHandleBlockRecordTable, layout);
}

void blockRecordTable(DxfStream& dxf, const DxfHandlePlan& handles) {
    beginTable(dxf, "BLOCK_RECORD", kHandleBlockRecordTable,
               2 + handles.dimensionBlocks() + handles.insertBlocks());
    blockRecord(dxf, kHandleModelSpaceRecord, "*Model_Space", kHandleModelLayout);
    blockRecord(dxf, kHandlePaperSpaceRecord, "*Paper_Space", kHandlePaperLayout);
    // Both series count from 1, and n picks handle and name together. A failed stream ends the
    // loops early, however large the plan.
    for (int n = 1; !dxf.failed() && n <= handles.dimensionBlocks(); ++n) {
        blockRecord(dxf, handles.dimensionBlockRecord(n), anonymousBlockName(true, n).c_str(), 0);
    }
    for (int n = 1; !dxf.failed() && n <= handles.insertBlocks(); ++n) {
        blockRecord(dxf, handles.insertBlockRecord(n), anonymousBlockName(false, n).c_str(), 0);
    }
    dxf.text(0, "ENDTAB");
}
} // namespace

void writeTextStyleRecord(DxfStream& dxf, DxfHandle handle, DxfHandle owner) {
    beginTableRecord(dxf, "STYLE", handle, owner, "AcDbTextStyleTableRecord");
    dxf.text(2, kDxfTextStyle);
    dxf.integer(70, 0);
    // A fixed height of 0 leaves the height to each text; group 42 is only the height last used.
    dxf.real(40, 0.0);
    dxf.real(41, 1.0);
    dxf.real(50, 0.0);
    dxf.integer(71, 0);
    dxf.real(42, kDxfTextHeight);
    dxf.text(3, "txt");
    dxf.text(4, "");
}

void writeDimensionStyleRecord(DxfStream& dxf, DxfHandle handle, DxfHandle owner,
                               DxfHandle textStyle) {
    // A dimension style is the one record whose handle has a code of its own.
    dxf.text(0, "DIMSTYLE");
    // Code 105 stands where other records have 5, so beginTableRecord does not fit and the owner
    // and both subclass markers are written by hand.
    dxf.handle(105, handle);
    dxf.handle(330, owner);
    dxf.text(100, "AcDbSymbolTableRecord");
    dxf.text(100, "AcDbDimStyleTableRecord");
    dxf.text(2, kDxfDimensionStyle);
    dxf.integer(70, 0);
    dxf.real(41, kDxfTextHeight);  // arrow size
    dxf.real(140, kDxfTextHeight); // text height
    writeDimensionFormat(dxf, false);
    dxf.handle(340, textStyle);
}

// One set of rows in two forms, so header and style cannot drift apart: for $DIMDEC the header
// gets 9 $DIMDEC and 70 4, a style record gets 271 4.
void writeDimensionFormat(DxfStream& dxf, bool header) {
    for (const DimensionVariable& variable : kDimensionFormat) {
        if (header) {
            dxf.text(9, variable.header);
        }
        dxf.integer(header ? 70 : variable.styleCode, variable.value);
    }
}

// Rounds to a fixed number of decimals, then trims: 12.5 goes from 12.5000 to 12.5, and 100 from
// 100.0000 to 100.
std::string dimensionStyleText(double measurement) {
    char number[64];
    snprintf(number, sizeof number, "%.*f", kDimensionDecimals, measurement);
    std::string text = number;
    // The decimal point stops the loop, so the zeros of a whole number such as 100 survive.
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative such as -0.00001 rounds to -0.0000 and is trimmed to -0, which is shown as
    // 0.
    return text == "-0" ? "0" : text;
}

void writeTables(DxfStream& dxf, const DxfDrawingSource& source, const DxfHandlePlan& handles,
                 const DxfExtents& extents) {
    dxf.text(0, "SECTION");
    dxf.text(2, "TABLES");
    viewportTable(dxf, extents);
    linetypeTable(dxf, source, handles);
    layerTable(dxf, source, handles);
    styleTable(dxf);
    // These two have no records but are still written, so the section holds all nine tables of the
    // format.
    writeEmptyTable(dxf, "VIEW", kHandleViewTable);
    writeEmptyTable(dxf, "UCS", kHandleUcsTable);
    appIdTable(dxf);
    dimensionStyleTable(dxf);
    blockRecordTable(dxf, handles);
    dxf.text(0, "ENDSEC");
}
