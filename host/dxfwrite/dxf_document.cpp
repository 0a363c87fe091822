#include "dxfwrite/dxf_document.h"
#include "core/host_code_page.h"
#include "dxfwrite/dxf_entities.h"
#include "dxfwrite/dxf_entity_walk.h"
#include "dxfwrite/dxf_handles.h"
#include "dxfwrite/dxf_objects.h"
#include "dxfwrite/dxf_tables.h"

#include <stdio.h>

namespace {
void variable(DxfStream& dxf, const char* name) {
    dxf.text(9, name);
}

void header(DxfStream& dxf, const DxfDrawingSource& source, const DxfExtents& extents,
            DxfHandle handleSeed) {
    dxf.text(0, "SECTION");
    dxf.text(2, "HEADER");
    variable(dxf, "$ACADVER");
    dxf.text(1, "AC1015");
    // Names and texts are kept in the host's code page, as the host has them; a
    // release 2000 file says which one. In lower case: GDAL takes "ANSI_1252" for
    // Latin-1, which lacks the euro sign and the other characters of 0x80 to 0x9F,
    // and every reader takes the name without regard to case.
    char codePage[32];
    snprintf(codePage, sizeof codePage, "ansi_%u", kHostCodePage);
    variable(dxf, "$DWGCODEPAGE");
    dxf.text(3, codePage);
    variable(dxf, "$INSBASE");
    dxf.point(10, 0, 0);
    variable(dxf, "$EXTMIN");
    dxf.point(10, extents.any ? extents.minX : 0, extents.any ? extents.minY : 0);
    variable(dxf, "$EXTMAX");
    dxf.point(10, extents.any ? extents.maxX : 100, extents.any ? extents.maxY : 100);
    variable(dxf, "$CLAYER");
    dxf.text(8, source.currentLayer());
    variable(dxf, "$CELTYPE");
    dxf.text(6, "ByLayer");
    variable(dxf, "$CELWEIGHT");
    dxf.integer(370, -1); // by layer
    // Lines are shown with their layer's weight.
    variable(dxf, "$LWDISPLAY");
    dxf.integer(290, 1);
    variable(dxf, "$TEXTSTYLE");
    dxf.text(7, kDxfTextStyle);
    variable(dxf, "$DIMSTYLE");
    dxf.text(2, kDxfDimensionStyle);
    // Readers that draw a dimension from the header's variables rather than from its
    // style show the measurement as the style does.
    writeDimensionFormat(dxf, true);
    variable(dxf, "$HANDSEED");
    dxf.handle(5, handleSeed);
    dxf.text(0, "ENDSEC");
}
} // namespace

bool writeDxfDocument(DxfSink& sink, const DxfDrawingSource& source) {
    const DxfSurvey survey = surveyDrawing(source);
    const DxfHandlePlan handles(source.linetypeCount(), source.layerCount(), survey.dimensionBlocks,
                                survey.insertBlocks, survey.blockParts, survey.entities);
    DxfStream dxf(sink);
    header(dxf, source, survey.extents, handles.seed());
    writeClasses(dxf);
    writeTables(dxf, source, handles, survey.extents);
    DxfHandle next = handles.firstRunning();
    writeBlocks(dxf, source, handles, next);
    writeEntities(dxf, source, next);
    writeObjects(dxf);
    dxf.text(0, "EOF");
    return dxf.finish();
}
