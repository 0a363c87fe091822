#include "dxfwrite/dxf_entities.h"
#include "dxfwrite/dxf_entity_walk.h"
#include "dxfwrite/dxf_host_form.h"
#include "dxfwrite/dxf_records.h"
#include "dxfwrite/dxf_tables.h"
#include "dxfwrite/dxf_text_values.h"

#include <math.h>

namespace {
// The attachment of an MTEXT's insertion point to its text.
const int kAttachTopLeft = 1;
const int kAttachBottomLeft = 7;

// An MTEXT in a box width wide and height high from insertion; with width 0 one
// line without a box. The box's height (group 46) is no part of a release 2000
// MTEXT; readers of that release pass over it, the host's OPEN takes the box back.
void multilineText(DxfStream& dxf, DxfPoint insertion, double width, double height, int attachment,
                   const std::string& text, const DxfEntityLook& look, DxfHandle handle,
                   DxfHandle owner) {
    beginEntity(dxf, "MTEXT", handle, owner, look, "AcDbMText");
    dxf.point(10, insertion.x, insertion.y);
    dxf.real(40, kDxfTextHeight);
    dxf.real(41, width);
    if (height > 0) {
        dxf.real(46, height);
    }
    dxf.integer(71, attachment);
    dxf.integer(72, 1); // left to right
    mtextValue(dxf, mtextContents(text));
    dxf.text(7, kDxfTextStyle);
}

void primitive(DxfStream& dxf, const DxfPrimitive& part, const DxfEntityLook& look,
               DxfHandle handle, DxfHandle owner) {
    switch (part.kind) {
    case DxfPrimitive::kLine:
        beginEntity(dxf, "LINE", handle, owner, look, "AcDbLine");
        dxf.point(10, part.p[0].x, part.p[0].y);
        dxf.point(11, part.p[1].x, part.p[1].y);
        break;
    case DxfPrimitive::kArc:
        beginEntity(dxf, "ARC", handle, owner, look, "AcDbCircle");
        dxf.point(10, part.p[0].x, part.p[0].y);
        dxf.real(40, part.radius);
        dxf.text(100, "AcDbArc");
        dxf.real(50, part.startAngle);
        dxf.real(51, part.endAngle);
        break;
    case DxfPrimitive::kText: {
        if (!fitsTextEntity(part.text)) {
            // One line from the same start, in the entity whose text readers take whole.
            multilineText(dxf, part.p[0], 0.0, 0.0, kAttachBottomLeft, part.text, look, handle,
                          owner);
            break;
        }
        beginEntity(dxf, "TEXT", handle, owner, look, "AcDbText");
        dxf.point(10, part.p[0].x, part.p[0].y);
        dxf.real(40, kDxfTextHeight);
        dxf.text(1, textContents(part.text));
        dxf.text(7, kDxfTextStyle);
        // The class comes twice: its second part holds the vertical alignment.
        dxf.text(100, "AcDbText");
        break;
    }
    case DxfPrimitive::kMText:
        multilineText(dxf, part.p[0], part.p[1].x - part.p[0].x, part.p[0].y - part.p[1].y,
                      kAttachTopLeft, part.text, look, handle, owner);
        break;
    case DxfPrimitive::kSolid:
        beginEntity(dxf, "SOLID", handle, owner, look, "AcDbTrace");
        for (int c = 0; c < 4; ++c) {
            dxf.point(10 + c, part.p[c].x, part.p[c].y);
        }
        break;
    case DxfPrimitive::kCircle:
        beginEntity(dxf, "CIRCLE", handle, owner, look, "AcDbCircle");
        dxf.point(10, part.p[0].x, part.p[0].y);
        dxf.real(40, part.radius);
        break;
    case DxfPrimitive::kClosedPolyline:
        beginEntity(dxf, "LWPOLYLINE", handle, owner, look, "AcDbPolyline");
        dxf.integer(90, 4);
        dxf.integer(70, 1); // closed
        for (int c = 0; c < 4; ++c) {
            dxf.planePoint(10, part.p[c].x, part.p[c].y);
        }
        break;
    }
}

// The predefined pattern of strokes at 45 degrees that every reader knows by name
// (one that draws only what it knows drops a user-defined one), and the spacing
// of its strokes at scale 1.
const char kStrokePattern[] = "ANSI31";
const double kStrokePatternAngle = 45.0;
const double kStrokePatternSpacing = 3.175;

// A hatch with one outer boundary, the closed polyline of its part, filled with
// parallel strokes of its own angle and spacing: the predefined pattern turned
// and scaled to them, its one line of pattern data written out, as readers that
// do not know the pattern draw that. Not tied to other entities.
void hatch(DxfStream& dxf, const PlacedEntity& entity, DxfHandle handle, DxfHandle owner) {
    const EntityShape& s = entity.shape;
    const DxfPrimitive& boundary = s.parts.front();
    beginEntity(dxf, "HATCH", handle, owner, entity.look, "AcDbHatch");
    dxf.point(10, 0, 0); // elevation
    dxf.real(210, 0);
    dxf.real(220, 0);
    dxf.real(230, 1);
    dxf.text(2, kStrokePattern);
    dxf.integer(70, 0); // a pattern, not a solid fill
    dxf.integer(71, 0); // not associative
    dxf.integer(91, 1); // boundary paths
    dxf.integer(92, 3); // outer, polyline
    dxf.integer(72, 0); // no bulges
    dxf.integer(73, 1); // closed
    dxf.integer(93, 4);
    for (int c = 0; c < 4; ++c) {
        dxf.planePoint(10, boundary.p[c].x, boundary.p[c].y);
    }
    dxf.integer(97, 0); // source boundary objects
    dxf.integer(75, 0); // hatch style: odd parity
    dxf.integer(76, 1); // pattern type: predefined
    dxf.real(52, s.patternAngle - kStrokePatternAngle);
    dxf.real(41, s.patternSpacing / kStrokePatternSpacing);
    dxf.integer(77, 0); // not doubled
    dxf.integer(78, 1); // pattern lines
    dxf.real(53, s.patternAngle);
    // The base point and the step are pairs of adjacent codes, not x and y ten apart.
    dxf.real(43, boundary.p[0].x);
    dxf.real(44, boundary.p[0].y);
    // From one stroke to the next: at right angles to them, the spacing away.
    const double kRadians = 3.14159265358979323846 / 180.0;
    double angle = (s.patternAngle + 90.0) * kRadians;
    dxf.real(45, s.patternSpacing * cos(angle));
    dxf.real(46, s.patternSpacing * sin(angle));
    dxf.integer(79, 0); // continuous strokes
    dxf.integer(98, 1); // seed points
    dxf.planePoint(10, s.seed.x, s.seed.y);
}

// An arc length: the arc's start and end, its centre, and the angles of both ends,
// no part of the arc nor a leader.
void arcLengthPart(DxfStream& dxf, const EntityShape& s) {
    dxf.text(100, "AcDbArcDimension");
    dxf.point(13, s.first.x, s.first.y);
    dxf.point(14, s.second.x, s.second.y);
    dxf.point(15, s.third.x, s.third.y);
    dxf.real(40, atan2(s.first.y - s.third.y, s.first.x - s.third.x));
    dxf.real(41, atan2(s.second.y - s.third.y, s.second.x - s.third.x));
    dxf.integer(70, 0);
    dxf.integer(71, 0);
    dxf.point(16, 0, 0);
    dxf.point(17, 0, 0);
}

// Readers show the measurement by the dimension style unless the host shows it
// otherwise (its value has four significant digits, the style four decimals);
// then the host's label is the dimension's text.
void dimension(DxfStream& dxf, const PlacedEntity& entity, DxfHandle handle, DxfHandle owner) {
    const EntityShape& s = entity.shape;
    beginEntity(dxf, s.arcLength ? "ARC_DIMENSION" : "DIMENSION", handle, owner, entity.look,
                "AcDbDimension");
    dxf.text(2, entity.block);
    dxf.point(10, s.definition.x, s.definition.y);
    dxf.point(11, s.textMiddle.x, s.textMiddle.y);
    dxf.integer(70, s.dimensionType);
    const bool angle = (s.dimensionType & 0x0F) == 5 && !s.arcLength;
    const double kRadians = 3.14159265358979323846 / 180.0;
    dxf.real(42, angle ? s.measurement * kRadians : s.measurement);
    if (dimensionStyleText(s.measurement) != s.value) {
        dxf.text(1, textContents(s.label));
    }
    dxf.text(3, kDxfDimensionStyle);
    if (s.arcLength) {
        arcLengthPart(dxf, s);
        return;
    }
    switch (s.dimensionType & 0x0F) {
    case 0:
    case 1:
        dxf.text(100, "AcDbAlignedDimension");
        dxf.point(13, s.first.x, s.first.y);
        dxf.point(14, s.second.x, s.second.y);
        if (s.dimensionType == 0) {
            // The angle is read with the aligned part; the rotated part is empty.
            dxf.real(50, s.rotation);
            dxf.text(100, "AcDbRotatedDimension");
        }
        break;
    case 3:
    case 4:
        dxf.text(100,
                 (s.dimensionType & 0x0F) == 3 ? "AcDbDiametricDimension" : "AcDbRadialDimension");
        dxf.point(15, s.third.x, s.third.y);
        dxf.real(40, 0.0);
        break;
    case 5:
        dxf.text(100, "AcDb3PointAngularDimension");
        dxf.point(13, s.first.x, s.first.y);
        dxf.point(14, s.second.x, s.second.y);
        dxf.point(15, s.third.x, s.third.y);
        break;
    case 6:
        dxf.text(100, "AcDbOrdinateDimension");
        dxf.point(13, s.first.x, s.first.y);
        dxf.point(14, s.second.x, s.second.y);
        break;
    }
}
} // namespace

// The parts of a block lie on the layer of the entity that shows the block, with
// that layer's colour, so that every reader draws them as that entity (not every
// one hands layer "0" down into a dimension's block).
void writeEntityBlock(DxfStream& dxf, const PlacedEntity& entity, DxfHandle record,
                      DxfHandle& next) {
    beginBlock(dxf, entity.block, 1, record, next++);
    for (const DxfPrimitive& part : entity.shape.parts) {
        primitive(dxf, part, entity.look, next++, record);
    }
    endBlock(dxf, record, next++);
}

void writeEntity(DxfStream& dxf, const PlacedEntity& entity, DxfHandle handle, DxfHandle owner) {
    switch (entity.shape.kind) {
    case EntityShape::kLine:
    case EntityShape::kText:
    case EntityShape::kCircle:
    case EntityShape::kClosedPolyline:
        primitive(dxf, entity.shape.parts.front(), entity.look, handle, owner);
        break;
    case EntityShape::kHatch:
        hatch(dxf, entity, handle, owner);
        break;
    case EntityShape::kInsert:
        beginEntity(dxf, "INSERT", handle, owner, entity.look, "AcDbBlockReference");
        dxf.text(2, entity.block);
        dxf.point(10, 0, 0);
        break;
    case EntityShape::kDimension:
        dimension(dxf, entity, handle, owner);
        break;
    }
}

void writeBlocks(DxfStream& dxf, const DxfDrawingSource& source, const DxfHandlePlan& handles,
                 DxfHandle& next) {
    dxf.text(0, "SECTION");
    dxf.text(2, "BLOCKS");
    beginBlock(dxf, "*Model_Space", 0, kHandleModelSpaceRecord, kHandleModelSpaceBlock);
    endBlock(dxf, kHandleModelSpaceRecord, kHandleModelSpaceEnd);
    beginBlock(dxf, "*Paper_Space", 0, kHandlePaperSpaceRecord, kHandlePaperSpaceBlock);
    endBlock(dxf, kHandlePaperSpaceRecord, kHandlePaperSpaceEnd);
    for (EntityWalk walk(source); !dxf.failed() && walk.next();) {
        const PlacedEntity& entity = walk.entity();
        if (entity.block.empty()) {
            continue;
        }
        DxfHandle record = entity.shape.kind == EntityShape::kDimension
                               ? handles.dimensionBlockRecord(entity.blockNumber)
                               : handles.insertBlockRecord(entity.blockNumber);
        writeEntityBlock(dxf, entity, record, next);
    }
    dxf.text(0, "ENDSEC");
}

void writeEntities(DxfStream& dxf, const DxfDrawingSource& source, DxfHandle& next) {
    dxf.text(0, "SECTION");
    dxf.text(2, "ENTITIES");
    for (EntityWalk walk(source); !dxf.failed() && walk.next();) {
        writeEntity(dxf, walk.entity(), next++, kHandleModelSpaceRecord);
        if (!dxfFormHoldsEntity(walk.info())) {
            writeHostForm(dxf, walk.info());
        }
    }
    dxf.text(0, "ENDSEC");
}
