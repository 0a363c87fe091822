// What each of the host's entities looks like on paper: the simple geometry that
// a DXF file carries for it, made from the points and the text it was given.
#pragma once
#include "inspect/host_view_drawing.h"

#include <string>
#include <vector>

struct DxfPoint {
    double x;
    double y;
};

struct DxfPrimitive {
    enum Kind { kLine, kArc, kText, kMText, kSolid, kCircle, kClosedPolyline };
    Kind kind;
    // line: 0-1; text: insertion 0; multiline text: the upper left corner of its
    // box 0, the lower right 1; solid and closed polyline: 0-3; arc: centre 0;
    // circle: centre 0, corners of the square around it 1-2
    DxfPoint p[4];
    double radius;     // arc, circle
    double startAngle; // arc, degrees, counter-clockwise
    double endAngle;
    std::string text;
};

struct EntityShape {
    // kLine, kText, kCircle and kClosedPolyline stand alone; kInsert and
    // kDimension draw a block of parts; kHatch fills its boundary, the one part.
    enum Kind { kLine, kText, kInsert, kDimension, kCircle, kClosedPolyline, kHatch };
    Kind kind;
    std::vector<DxfPrimitive> parts;
    // Dimensions: the DXF dimension type and its defining points (codes 10, 11,
    // 13, 14, 15), kept so that a CAD program can edit the dimension.
    int dimensionType = 0;
    double rotation = 0.0;
    DxfPoint definition = {0, 0};
    DxfPoint textMiddle = {0, 0};
    DxfPoint first = {0, 0};
    DxfPoint second = {0, 0};
    DxfPoint third = {0, 0};
    // An arc length, saved as an arc dimension of its own type.
    bool arcLength = false;
    // What the dimension measures (an angle in degrees), the host's text of that
    // value and its label as the host draws it, the value with the sign before or
    // after it ("R5", "45%%d").
    double measurement = 0.0;
    std::string value;
    std::string label;
    // Hatches: the point picked inside, and the strokes of the pattern: their
    // angle in degrees and the distance between them, from the first corner of
    // the boundary on.
    DxfPoint seed = {0, 0};
    double patternAngle = 0.0;
    double patternSpacing = 0.0;
};

// Text height and arrow size of everything the host draws.
const double kDxfTextHeight = 2.5;

EntityShape shapeOfEntity(const HostEntityInfo& entity);
