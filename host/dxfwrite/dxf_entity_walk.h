// The entities of a drawing one at a time, each with its shape on paper and the
// name of the anonymous block that draws it, and what one walk over all of them
// finds: the extents and how many blocks and block parts the file will hold.
#pragma once
#include "dxfwrite/dxf_records.h"
#include "dxfwrite/dxf_source.h"
#include "dxfwrite/entity_shapes.h"

#include <string>

struct PlacedEntity {
    DxfEntityLook look = DxfEntityLook("0");
    EntityShape shape;
    std::string block;   // the anonymous block drawing it; empty for the others
    int blockNumber = 0; // of *D<n> or *X<n>, from 1
};

// The name of the number-th block (from 1) of a dimension (*D<n>) or of another
// entity drawn as a block (*X<n>).
std::string anonymousBlockName(bool dimension, int number);

// Every walk names the blocks alike, so the sections written on separate walks agree.
// A file that has blocks of those names already starts their numbers above them.
class EntityWalk {
public:
    explicit EntityWalk(const DxfDrawingSource& source, int numbersTaken = 0)
        : m_source(source), m_dimensions(numbersTaken), m_inserts(numbersTaken) {}
    bool next();
    const PlacedEntity& entity() const { return m_entity; }
    // The host's entity itself, as the drawing holds it.
    const HostEntityInfo& info() const { return m_info; }

private:
    const DxfDrawingSource& m_source;
    int m_index = 0;
    int m_dimensions;
    int m_inserts;
    HostEntityInfo m_info;
    PlacedEntity m_entity;
};

struct DxfExtents {
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    void add(DxfPoint p);
};

struct DxfSurvey {
    DxfExtents extents;
    int dimensionBlocks = 0;
    int insertBlocks = 0;
    unsigned blockParts = 0;
    unsigned entities = 0;
};

DxfSurvey surveyDrawing(const DxfDrawingSource& source);
