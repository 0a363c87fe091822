#include "dxf/dxf_drawing.h"
#include "dxf/dxf_stream.h"
#include "dxf/entity_shapes.h"

#include "inspect/host_view_drawing.h"

#include <stdio.h>
#include <windows.h>

namespace {
const char kLinetype[] = "CONTINUOUS";
const char kTextStyle[] = "STANDARD";
const char kDimensionStyle[] = "STANDARD";

struct PlacedEntity {
    std::string layer;
    EntityShape shape;
    std::string block; // the anonymous block drawing it; empty for a line or text
};

struct Extents {
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;

    void add(DxfPoint p) {
        if (!any) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            any = true;
            return;
        }
        minX = p.x < minX ? p.x : minX;
        minY = p.y < minY ? p.y : minY;
        maxX = p.x > maxX ? p.x : maxX;
        maxY = p.y > maxY ? p.y : maxY;
    }
};

int cornersOf(const DxfPrimitive& part) {
    switch (part.kind) {
    case DxfPrimitive::kLine:
        return 2;
    case DxfPrimitive::kSolid:
    case DxfPrimitive::kClosedPolyline:
        return 4;
    case DxfPrimitive::kCircle:
        return 3;
    default:
        return 1;
    }
}

// The drawing's entities one at a time, each with its shape on paper and the name
// of the anonymous block that draws it. Every walk names the blocks alike, so the
// blocks section and the entities section written on separate walks agree.
class EntityWalk {
public:
    bool next() {
        if (!hostGetEntityInfo(m_index, &m_info)) {
            return false;
        }
        ++m_index;
        m_entity.layer = m_info.layer;
        m_entity.shape = shapeOfEntity(m_info);
        m_entity.block.clear();
        char name[32];
        if (m_entity.shape.kind == EntityShape::kDimension) {
            snprintf(name, sizeof name, "*D%d", ++m_dimensions);
            m_entity.block = name;
        } else if (m_entity.shape.kind == EntityShape::kInsert) {
            snprintf(name, sizeof name, "*X%d", ++m_inserts);
            m_entity.block = name;
        }
        return true;
    }
    const PlacedEntity& entity() const { return m_entity; }

private:
    int m_index = 0;
    int m_dimensions = 0;
    int m_inserts = 0;
    HostEntityInfo m_info;
    PlacedEntity m_entity;
};

Extents drawingExtents() {
    Extents extents;
    for (EntityWalk walk; walk.next();) {
        for (const DxfPrimitive& part : walk.entity().shape.parts) {
            for (int c = 0; c < cornersOf(part); ++c) {
                extents.add(part.p[c]);
            }
        }
    }
    return extents;
}

void header(DxfStream& dxf, const Extents& extents) {
    dxf.text(0, "SECTION");
    dxf.text(2, "HEADER");
    dxf.text(9, "$ACADVER");
    dxf.text(1, "AC1009");
    // Names and texts are kept in the system's ANSI code page, as the host has them.
    char codePage[32];
    snprintf(codePage, sizeof codePage, "ANSI_%u", GetACP());
    dxf.text(9, "$DWGCODEPAGE");
    dxf.text(3, codePage);
    dxf.text(9, "$INSBASE");
    dxf.point(10, 0, 0);
    dxf.text(9, "$EXTMIN");
    dxf.point(10, extents.any ? extents.minX : 0, extents.any ? extents.minY : 0);
    dxf.text(9, "$EXTMAX");
    dxf.point(10, extents.any ? extents.maxX : 100, extents.any ? extents.maxY : 100);
    dxf.text(9, "$CLAYER");
    dxf.text(8, hostCurrentLayerName());
    dxf.text(9, "$TEXTSTYLE");
    dxf.text(7, kTextStyle);
    dxf.text(9, "$DIMSTYLE");
    dxf.text(2, kDimensionStyle);
    dxf.text(0, "ENDSEC");
}

void beginTable(DxfStream& dxf, const char* name, int entries) {
    dxf.text(0, "TABLE");
    dxf.text(2, name);
    dxf.integer(70, entries);
}

void layerTable(DxfStream& dxf) {
    beginTable(dxf, "LAYER", hostLayerCount());
    HostLayerInfo layer;
    for (int i = 0; hostGetLayerInfoAt(i, &layer); ++i) {
        dxf.text(0, "LAYER");
        dxf.text(2, layer.name);
        dxf.integer(70, (layer.frozen ? 1 : 0) | (layer.locked ? 4 : 0));
        // A layer that is off keeps its colour, written negative.
        dxf.integer(62, layer.off ? -layer.colorIndex : layer.colorIndex);
        dxf.text(6, kLinetype);
    }
    dxf.text(0, "ENDTAB");
}

void tables(DxfStream& dxf) {
    dxf.text(0, "SECTION");
    dxf.text(2, "TABLES");
    beginTable(dxf, "LTYPE", 1);
    dxf.text(0, "LTYPE");
    dxf.text(2, kLinetype);
    dxf.integer(70, 0);
    dxf.text(3, "Solid line");
    dxf.integer(72, 65);
    dxf.integer(73, 0);
    dxf.real(40, 0.0);
    dxf.text(0, "ENDTAB");

    layerTable(dxf);

    beginTable(dxf, "STYLE", 1);
    dxf.text(0, "STYLE");
    dxf.text(2, kTextStyle);
    dxf.integer(70, 0);
    dxf.real(40, 0.0);
    dxf.real(41, 1.0);
    dxf.real(50, 0.0);
    dxf.integer(71, 0);
    dxf.real(42, kDxfTextHeight);
    dxf.text(3, "txt");
    dxf.text(4, "");
    dxf.text(0, "ENDTAB");

    beginTable(dxf, "DIMSTYLE", 1);
    dxf.text(0, "DIMSTYLE");
    dxf.text(2, kDimensionStyle);
    dxf.integer(70, 0);
    dxf.real(41, kDxfTextHeight);  // arrow size
    dxf.real(140, kDxfTextHeight); // text height
    dxf.text(0, "ENDTAB");
    dxf.text(0, "ENDSEC");
}

void primitive(DxfStream& dxf, const DxfPrimitive& part, const std::string& layer) {
    switch (part.kind) {
    case DxfPrimitive::kLine:
        dxf.text(0, "LINE");
        dxf.text(8, layer);
        dxf.point(10, part.p[0].x, part.p[0].y);
        dxf.point(11, part.p[1].x, part.p[1].y);
        break;
    case DxfPrimitive::kArc:
        dxf.text(0, "ARC");
        dxf.text(8, layer);
        dxf.point(10, part.p[0].x, part.p[0].y);
        dxf.real(40, part.radius);
        dxf.real(50, part.startAngle);
        dxf.real(51, part.endAngle);
        break;
    case DxfPrimitive::kText:
        dxf.text(0, "TEXT");
        dxf.text(8, layer);
        dxf.point(10, part.p[0].x, part.p[0].y);
        dxf.real(40, kDxfTextHeight);
        dxf.text(1, part.text);
        dxf.text(7, kTextStyle);
        break;
    case DxfPrimitive::kSolid:
        dxf.text(0, "SOLID");
        dxf.text(8, layer);
        for (int c = 0; c < 4; ++c) {
            dxf.point(10 + c, part.p[c].x, part.p[c].y);
        }
        break;
    case DxfPrimitive::kCircle:
        dxf.text(0, "CIRCLE");
        dxf.text(8, layer);
        dxf.point(10, part.p[0].x, part.p[0].y);
        dxf.real(40, part.radius);
        break;
    case DxfPrimitive::kClosedPolyline:
        // Release 12 has only the polyline of vertex entities, ended by SEQEND.
        dxf.text(0, "POLYLINE");
        dxf.text(8, layer);
        dxf.integer(66, 1);
        dxf.point(10, 0, 0);
        dxf.integer(70, 1);
        for (int c = 0; c < 4; ++c) {
            dxf.text(0, "VERTEX");
            dxf.text(8, layer);
            dxf.point(10, part.p[c].x, part.p[c].y);
        }
        dxf.text(0, "SEQEND");
        dxf.text(8, layer);
        break;
    }
}

// The parts of a block lie on the layer of the entity that shows the block, with
// that layer's colour, so that every reader draws them as that entity (not every
// one hands layer "0" down into a dimension's block).
void blocks(DxfStream& dxf) {
    dxf.text(0, "SECTION");
    dxf.text(2, "BLOCKS");
    for (EntityWalk walk; !dxf.failed() && walk.next();) {
        const PlacedEntity& entity = walk.entity();
        if (entity.block.empty()) {
            continue;
        }
        dxf.text(0, "BLOCK");
        dxf.text(8, "0");
        dxf.text(2, entity.block);
        dxf.integer(70, 1); // anonymous
        dxf.point(10, 0, 0);
        dxf.text(3, entity.block);
        for (const DxfPrimitive& part : entity.shape.parts) {
            primitive(dxf, part, entity.layer);
        }
        dxf.text(0, "ENDBLK");
        dxf.text(8, "0");
    }
    dxf.text(0, "ENDSEC");
}

void dimension(DxfStream& dxf, const PlacedEntity& entity) {
    const EntityShape& s = entity.shape;
    dxf.text(0, "DIMENSION");
    dxf.text(8, entity.layer);
    dxf.text(2, entity.block);
    dxf.point(10, s.definition.x, s.definition.y);
    dxf.point(11, s.textMiddle.x, s.textMiddle.y);
    dxf.integer(70, s.dimensionType);
    dxf.text(3, kDimensionStyle);
    switch (s.dimensionType & 0x0F) {
    case 0:
    case 1:
        dxf.point(13, s.first.x, s.first.y);
        dxf.point(14, s.second.x, s.second.y);
        if (s.dimensionType == 0) {
            dxf.real(50, s.rotation);
        }
        break;
    case 3:
    case 4:
        dxf.point(15, s.third.x, s.third.y);
        dxf.real(40, 0.0);
        break;
    case 5:
        dxf.point(13, s.first.x, s.first.y);
        dxf.point(14, s.second.x, s.second.y);
        dxf.point(15, s.third.x, s.third.y);
        break;
    case 6:
        dxf.point(13, s.first.x, s.first.y);
        dxf.point(14, s.second.x, s.second.y);
        break;
    }
}

void entities(DxfStream& dxf) {
    dxf.text(0, "SECTION");
    dxf.text(2, "ENTITIES");
    for (EntityWalk walk; !dxf.failed() && walk.next();) {
        const PlacedEntity& entity = walk.entity();
        switch (entity.shape.kind) {
        case EntityShape::kLine:
        case EntityShape::kText:
        case EntityShape::kCircle:
        case EntityShape::kClosedPolyline:
            primitive(dxf, entity.shape.parts.front(), entity.layer);
            break;
        case EntityShape::kInsert:
            dxf.text(0, "INSERT");
            dxf.text(8, entity.layer);
            dxf.text(2, entity.block);
            dxf.point(10, 0, 0);
            break;
        case EntityShape::kDimension:
            dimension(dxf, entity);
            break;
        }
    }
    dxf.text(0, "ENDSEC");
}
} // namespace

bool writeDrawingDxf(DxfSink& sink) {
    Extents extents = drawingExtents();
    DxfStream dxf(sink);
    header(dxf, extents);
    tables(dxf);
    blocks(dxf);
    entities(dxf);
    dxf.text(0, "EOF");
    return dxf.finish();
}
