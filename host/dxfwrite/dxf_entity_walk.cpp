/*
 * Walks the source's entities in order, filling one reused record with each one's look, shape and
 * block name. Dimensions and inserts are numbered separately, so a name depends on the order of
 * the source and the starting number. surveyDrawing makes a fresh walk and sums the shapes' parts
 * into counts and extents.
 */
#include "dxfwrite/dxf_entity_walk.h"

#include <stdio.h>

namespace {
// How many points of p count towards the extents; a kind not listed gives p[0] alone.
int cornersOf(const DxfPrimitive& part) {
    switch (part.kind) {
    case DxfPrimitive::kLine:
    case DxfPrimitive::kMText:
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
} // namespace

std::string anonymousBlockName(bool dimension, int number) {
    char name[32];
    snprintf(name, sizeof name, "*%c%d", dimension ? 'D' : 'X', number);
    return name;
}

bool EntityWalk::next() {
    if (!m_source.entityAt(m_index, m_info)) {
        return false;
    }
    ++m_index;
    DxfEntityLook& look = m_entity.look;
    look.layer = m_info.layer;
    look.hasColor = m_info.hasColor;
    look.colorIndex = m_info.colorIndex;
    look.linetype = m_info.linetype;
    look.hasLineweight = m_info.hasLineweight;
    look.lineweight = m_info.lineweight;
    m_entity.shape = shapeOfEntity(m_info);
    // The record still holds the previous entity's block, so it is cleared first. A dimension, an
    // insert and a dimension get *D1, *X1 and *D2 when counting starts at 0.
    m_entity.block.clear();
    m_entity.blockNumber = 0;
    if (m_entity.shape.kind == EntityShape::kDimension) {
        m_entity.blockNumber = ++m_dimensions;
        m_entity.block = anonymousBlockName(true, m_entity.blockNumber);
    } else if (m_entity.shape.kind == EntityShape::kInsert) {
        m_entity.blockNumber = ++m_inserts;
        m_entity.block = anonymousBlockName(false, m_entity.blockNumber);
    }
    return true;
}

void DxfExtents::add(DxfPoint p) {
    // The first point sets both bounds; from the initial zeros a lone point (5, 7) would stretch
    // the box to the origin.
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

DxfSurvey surveyDrawing(const DxfDrawingSource& source) {
    DxfSurvey survey;
    for (EntityWalk walk(source); walk.next();) {
        const PlacedEntity& entity = walk.entity();
        ++survey.entities;
        if (!entity.block.empty()) {
            survey.blockParts += unsigned(entity.shape.parts.size());
        }
        survey.dimensionBlocks += entity.shape.kind == EntityShape::kDimension;
        survey.insertBlocks += entity.shape.kind == EntityShape::kInsert;
        for (const DxfPrimitive& part : entity.shape.parts) {
            for (int c = 0; c < cornersOf(part); ++c) {
                survey.extents.add(part.p[c]);
            }
        }
    }
    return survey;
}
