/*
 * Turns an entity of the host, given as a kind, points and a text, into an EntityShape: simple
 * parts to draw and, for hatches and dimensions, the values that define them. shapeOfEntity finds
 * the kind in kForms and calls its shaper if there are enough points, else fallback joins the
 * points. Shapers read points by fixed index and rely on that check. A dimension's parts and its
 * defining points are worked out from the same input, so a change to one usually needs the other
 * changed too.
 */
#include "dxfwrite/entity_shapes.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {
const double kPi = 3.14159265358979323846;
// An arrow is as long as the text is high, the same arrow size writeDimensionStyleRecord gives the
// style.
const double kArrow = kDxfTextHeight;
const double kHatchSize = 10.0;
const double kHatchSpacing = 2.0;
// A construction line or ray is saved as a line this far from its point, each way
// or one way: a line every reader draws, and the drawing's extents stay finite.
const double kConstructionLength = 1000.0;

// Does not check i against pointCount; the table's point counts and the loops' bounds keep it in
// range.
DxfPoint at(const HostEntityInfo& e, int i) {
    return DxfPoint{e.x[i], e.y[i]};
}

DxfPoint plus(DxfPoint a, double dx, double dy) {
    return DxfPoint{a.x + dx, a.y + dy};
}

double length(DxfPoint a, DxfPoint b) {
    return hypot(b.x - a.x, b.y - a.y);
}

// The unit vector from a towards b; along x when they coincide.
DxfPoint direction(DxfPoint a, DxfPoint b) {
    double d = length(a, b);
    return d > 0 ? DxfPoint{(b.x - a.x) / d, (b.y - a.y) / d} : DxfPoint{1.0, 0.0};
}

DxfPrimitive line(DxfPoint a, DxfPoint b) {
    DxfPrimitive part{DxfPrimitive::kLine, {a, b, {0, 0}, {0, 0}}, 0, 0, 0, std::string()};
    return part;
}

DxfPrimitive text(DxfPoint at, const std::string& value) {
    DxfPrimitive part{DxfPrimitive::kText, {at, {0, 0}, {0, 0}, {0, 0}}, 0, 0, 0, value};
    return part;
}

DxfPrimitive arc(DxfPoint centre, double radius, double from, double to) {
    DxfPrimitive part{DxfPrimitive::kArc, {centre, {0, 0}, {0, 0}, {0, 0}}, radius, from, to,
                      std::string()};
    return part;
}

// Besides the centre the part carries two opposite corners of the box around the circle: centre
// 10, 10 and radius 5 give 5, 5 and 15, 15.
DxfPrimitive circle(DxfPoint centre, double radius) {
    DxfPrimitive part{
        DxfPrimitive::kCircle,
        {centre, plus(centre, -radius, -radius), plus(centre, radius, radius), {0, 0}},
        radius,
        0,
        0,
        std::string()};
    return part;
}

// The rectangle with the corners a and c, sides parallel to the axes.
DxfPrimitive rectangle(DxfPoint a, DxfPoint c) {
    // The corners go round in order, so the sides do not cross; the closed kind makes the last
    // side without repeating a.
    DxfPrimitive part{
        DxfPrimitive::kClosedPolyline, {a, {c.x, a.y}, c, {a.x, c.y}}, 0, 0, 0, std::string()};
    return part;
}

// A filled arrowhead with its tip at tip, pointing away from tail.
DxfPrimitive arrow(DxfPoint tip, DxfPoint tail) {
    // Points from the tip back along the line. With the tip at 0, 0 and the tail to the right, the
    // base lies one kArrow to the right and its corners a sixth of kArrow above and below, so the
    // head is a third as wide as it is long.
    DxfPoint u = direction(tip, tail);
    double ux = u.x, uy = u.y;
    DxfPoint base{tip.x + ux * kArrow, tip.y + uy * kArrow};
    DxfPoint left{base.x - uy * kArrow / 6, base.y + ux * kArrow / 6};
    DxfPoint right{base.x + uy * kArrow / 6, base.y - ux * kArrow / 6};
    // A triangle is a solid whose last two corners coincide.
    DxfPrimitive part{DxfPrimitive::kSolid, {tip, left, right, right}, 0, 0, 0, std::string()};
    return part;
}

// The label of a dimension: centred on at, a little above it.
DxfPrimitive label(DxfPoint at, const std::string& value) {
    // An estimate, as no font is measured: 0.8 of the height per byte, so five characters count as
    // 4 heights and the text starts 2 heights left of the middle.
    double width = value.size() * kDxfTextHeight * 0.8;
    return text(DxfPoint{at.x - width / 2, at.y + kDxfTextHeight / 2}, value);
}

void dimensionLine(EntityShape& shape, DxfPoint a, DxfPoint b) {
    shape.parts.push_back(line(a, b));
    shape.parts.push_back(arrow(a, b));
    shape.parts.push_back(arrow(b, a));
}

DxfPoint middle(DxfPoint a, DxfPoint b) {
    return DxfPoint{(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// value is the bare text and label the text as drawn: a radius of 5 may have value 5 and label R5.
void setMeasurement(EntityShape& shape, double measurement, const std::string& value,
                    const std::string& label) {
    shape.measurement = measurement;
    shape.value = value;
    shape.label = label;
}

// A square around the picked point, hatched with diagonal strokes kHatchSpacing
// apart along its sides.
void hatch(EntityShape& shape, DxfPoint inside) {
    double s = kHatchSize;
    DxfPoint o{inside.x - s / 2, inside.y - s / 2};
    shape.kind = EntityShape::kHatch;
    shape.parts.push_back(rectangle(o, plus(o, s, s)));
    shape.seed = inside;
    shape.patternAngle = 45.0;
    // The spacing is measured square to the strokes. At 45 degrees, 2 / sqrt(2) = 1.414 between
    // strokes puts them 2 apart along the sides.
    shape.patternSpacing = kHatchSpacing / sqrt(2.0);
}

void linearDimension(EntityShape& shape, const HostEntityInfo& e) {
    DxfPoint p0 = at(e, 0), p1 = at(e, 1), place = at(e, 2);
    // The larger span decides, and a tie is horizontal. Points 0, 0 and 30, 10 with place 15, 20
    // give a line from 0, 20 to 30, 20 and the measurement 30, not the slanted distance.
    bool horizontal = fabs(p1.x - p0.x) >= fabs(p1.y - p0.y);
    DxfPoint a = horizontal ? DxfPoint{p0.x, place.y} : DxfPoint{place.x, p0.y};
    DxfPoint b = horizontal ? DxfPoint{p1.x, place.y} : DxfPoint{place.x, p1.y};
    shape.parts.push_back(line(p0, a));
    shape.parts.push_back(line(p1, b));
    dimensionLine(shape, a, b);
    shape.textMiddle = middle(a, b);
    shape.parts.push_back(label(shape.textMiddle, e.text));
    setMeasurement(shape, length(a, b), e.text, e.text);
    shape.dimensionType = 0;
    shape.rotation = horizontal ? 0.0 : 90.0;
    shape.definition = b;
    shape.first = p0;
    shape.second = p1;
}

void alignedDimension(EntityShape& shape, const HostEntityInfo& e) {
    DxfPoint p0 = at(e, 0), p1 = at(e, 1), place = at(e, 2);
    double d = length(p0, p1);
    // The unit normal, the direction from p0 to p1 turned left by 90 degrees; points that coincide
    // get 0, 1 to avoid a division by zero.
    double nx = d > 0 ? -(p1.y - p0.y) / d : 0.0;
    double ny = d > 0 ? (p1.x - p0.x) / d : 1.0;
    // The signed distance of place from the measured line; its position along the line does not
    // count. For 0, 0 to 30, 40 the normal is -0.8, 0.6, and place -8, 6 gives 6.4 + 3.6 = 10.
    double offset = (place.x - p0.x) * nx + (place.y - p0.y) * ny;
    DxfPoint a = plus(p0, nx * offset, ny * offset);
    DxfPoint b = plus(p1, nx * offset, ny * offset);
    shape.parts.push_back(line(p0, a));
    shape.parts.push_back(line(p1, b));
    dimensionLine(shape, a, b);
    shape.textMiddle = middle(a, b);
    shape.parts.push_back(label(shape.textMiddle, e.text));
    setMeasurement(shape, d, e.text, e.text);
    shape.dimensionType = 1;
    shape.definition = b;
    shape.first = p0;
    shape.second = p1;
}

void radialDimension(EntityShape& shape, const HostEntityInfo& e, bool diameter) {
    DxfPoint centre = at(e, 0), onCircle = at(e, 1), place = at(e, 2);
    // The far end of the drawn line: the picked point mirrored through the centre, or the centre
    // itself. Centre 10, 10 and point 15, 10 give 5, 10, so the length below is 10 for a diameter
    // and 5 for a radius.
    DxfPoint opposite =
        diameter ? DxfPoint{2 * centre.x - onCircle.x, 2 * centre.y - onCircle.y} : centre;
    shape.parts.push_back(line(opposite, onCircle));
    shape.parts.push_back(arrow(onCircle, opposite));
    if (diameter) {
        shape.parts.push_back(arrow(opposite, onCircle));
    }
    shape.parts.push_back(line(onCircle, place));
    // DXF text shows %%c as the diameter sign.
    std::string value = (diameter ? "%%c" : "R") + std::string(e.text);
    shape.parts.push_back(text(place, value));
    setMeasurement(shape, length(opposite, onCircle), e.text, value);
    shape.dimensionType = diameter ? 3 : 4;
    shape.definition = opposite;
    shape.textMiddle = place;
    shape.third = onCircle;
}

// The direction as degrees counter-clockwise from the x axis. atan2 gives negative angles below
// the axis, so straight down turns from -90 into 270.
double degrees(DxfPoint from, DxfPoint to) {
    double a = atan2(to.y - from.y, to.x - from.x) * 180.0 / kPi;
    return a < 0 ? a + 360.0 : a;
}

// The defining points of an angle between the legs from vertex to first and
// second, its arc through place.
void angularDefinition(EntityShape& shape, DxfPoint vertex, DxfPoint first, DxfPoint second,
                       DxfPoint place) {
    // Type 5 is the angular dimension defined by three points, which is why the vertex is needed
    // as third.
    shape.dimensionType = 5;
    shape.definition = place;
    shape.textMiddle = place;
    shape.first = first;
    shape.second = second;
    shape.third = vertex;
}

void angularDimension(EntityShape& shape, const HostEntityInfo& e) {
    DxfPoint vertex = at(e, 0), p1 = at(e, 1), p2 = at(e, 2), place = at(e, 3);
    shape.parts.push_back(line(vertex, p1));
    shape.parts.push_back(line(vertex, p2));
    double a1 = degrees(vertex, p1);
    double a2 = degrees(vertex, p2);
    // The arc spans the smaller angle between the two legs, as the value does.
    double sweep = fmod(a2 - a1 + 360.0, 360.0);
    double from = sweep <= 180.0 ? a1 : a2;
    double to = sweep <= 180.0 ? a2 : a1;
    double radius = length(vertex, place);
    shape.parts.push_back(arc(vertex, radius, from, to));
    std::string value = std::string(e.text) + "%%d";
    shape.parts.push_back(text(place, value));
    setMeasurement(shape, sweep <= 180.0 ? sweep : 360.0 - sweep, e.text, value);
    angularDefinition(shape, vertex, p1, p2, place);
}

// An ordinate dimension shows the x of the feature when its leader runs up or
// down, else its y.
void ordinateDimension(EntityShape& shape, const HostEntityInfo& e) {
    DxfPoint feature = at(e, 0), end = at(e, 1);
    bool showsX = fabs(end.y - feature.y) >= fabs(end.x - feature.x);
    shape.parts.push_back(line(feature, end));
    char value[64];
    // Four significant digits, not four decimals: 1234.56 becomes 1235. It is shown only if the
    // host gave no text.
    snprintf(value, sizeof value, "%.4g", showsX ? feature.x : feature.y);
    const std::string shown = e.text[0] ? std::string(e.text) : std::string(value);
    shape.parts.push_back(text(end, shown));
    setMeasurement(shape, showsX ? feature.x : feature.y, shown, shown);
    // Type 6 is the ordinate dimension; bit 64 marks one that shows x.
    shape.dimensionType = 6 | (showsX ? 64 : 0);
    shape.definition = DxfPoint{0, 0};
    shape.textMiddle = end;
    shape.first = feature;
    shape.second = end;
}

// An arc length dimension: the dimension arc through place, concentric with the
// measured arc, counter-clockwise from its start to its end, with extension lines
// out from the measured arc.
void arcLengthDimension(EntityShape& shape, const HostEntityInfo& e) {
    DxfPoint centre = at(e, 0), start = at(e, 1), end = at(e, 2), place = at(e, 3);
    double measured = length(centre, start);
    double radius = length(centre, place);
    double from = degrees(centre, start);
    double to = degrees(centre, end);
    // Each extension line follows the radius at its angle, so end gives only a direction; the
    // measured radius comes from start alone.
    for (double angle : {from, to}) {
        double ux = cos(angle * kPi / 180.0);
        double uy = sin(angle * kPi / 180.0);
        shape.parts.push_back(line(plus(centre, ux * measured, uy * measured),
                                   plus(centre, ux * radius, uy * radius)));
    }
    shape.parts.push_back(arc(centre, radius, from, to));
    shape.parts.push_back(text(place, e.text));
    angularDefinition(shape, centre, start, end, place);
    // Tells this shape from an angular dimension, with which it shares type 5.
    shape.arcLength = true;
    // Radius times the sweep in radians: radius 10 from 0 to 90 degrees gives 15.708. The sweep
    // may exceed 180, as the arc runs from start to end and not the shorter way.
    setMeasurement(shape, measured * fmod(to - from + 360.0, 360.0) * kPi / 180.0, e.text, e.text);
}

// A jogged radius: from the substitute centre to the jog, a short step aside,
// on to the arrow on the circle.
void joggedDimension(EntityShape& shape, const HostEntityInfo& e) {
    DxfPoint centre = at(e, 0), onCircle = at(e, 1), substitute = at(e, 2), jog = at(e, 3);
    DxfPoint u = direction(substitute, jog);
    // One arrow length to the left of the line that reaches the jog.
    DxfPoint aside = plus(jog, -u.y * kArrow, u.x * kArrow);
    shape.parts.push_back(line(substitute, jog));
    shape.parts.push_back(line(jog, aside));
    shape.parts.push_back(line(aside, onCircle));
    shape.parts.push_back(arrow(onCircle, aside));
    shape.parts.push_back(text(jog, "R" + std::string(e.text)));
    // Measured from the true centre, although the line is drawn from the substitute.
    setMeasurement(shape, length(centre, onCircle), e.text, "R" + std::string(e.text));
    shape.dimensionType = 4;
    shape.definition = centre;
    shape.textMiddle = jog;
    shape.third = onCircle;
}

// A construction line through both points, or a ray from the first through the
// second, as a long line.
DxfPrimitive constructionLine(const HostEntityInfo& e, bool bothWays) {
    DxfPoint base = at(e, 0), through = at(e, 1);
    // The second point gives only the direction. Base 0, 0 through 3, 4 has the unit vector 0.6,
    // 0.8, so the line ends at 600, 800 and, both ways, starts at -600, -800.
    DxfPoint u = direction(base, through);
    double l = kConstructionLength;
    DxfPoint from = bothWays ? plus(base, -u.x * l, -u.y * l) : base;
    return line(from, plus(base, u.x * l, u.y * l));
}

void centreMark(EntityShape& shape, DxfPoint centre) {
    double h = kHatchSize / 4;
    shape.parts.push_back(line(plus(centre, -h, 0), plus(centre, h, 0)));
    shape.parts.push_back(line(plus(centre, 0, -h), plus(centre, 0, h)));
}

void leader(EntityShape& shape, const HostEntityInfo& e) {
    // Unlike the other table forms, a leader uses every point it is given; the arrow sits on the
    // first and the text beside the last.
    for (int i = 0; i + 1 < e.pointCount; ++i) {
        shape.parts.push_back(line(at(e, i), at(e, i + 1)));
    }
    if (e.pointCount >= 2) {
        shape.parts.push_back(arrow(at(e, 0), at(e, 1)));
    }
    if (e.text[0] && e.pointCount > 0) {
        DxfPoint last = at(e, e.pointCount - 1);
        shape.parts.push_back(text(plus(last, kDxfTextHeight / 2, 0), e.text));
    }
}

// Whatever the host drew that this file does not know: its points joined, its text.
void fallback(EntityShape& shape, const HostEntityInfo& e) {
    // Also takes known kinds with too few points. A single point without text leaves the shape
    // with no parts, and a text without points goes to the origin.
    for (int i = 0; i + 1 < e.pointCount; ++i) {
        shape.parts.push_back(line(at(e, i), at(e, i + 1)));
    }
    if (e.text[0]) {
        shape.parts.push_back(text(e.pointCount > 0 ? at(e, 0) : DxfPoint{0, 0}, e.text));
    }
}

// A multiline text's box is given by two corners, in either order.
DxfPrimitive multilineText(const HostEntityInfo& e) {
    // The smaller x and the larger y, as y runs upwards: corners 10, 5 and 2, 20 give upper left
    // 2, 20 and lower right 10, 5.
    DxfPoint upperLeft{e.x[0] < e.x[1] ? e.x[0] : e.x[1], e.y[0] > e.y[1] ? e.y[0] : e.y[1]};
    DxfPoint lowerRight{e.x[0] < e.x[1] ? e.x[1] : e.x[0], e.y[0] > e.y[1] ? e.y[1] : e.y[0]};
    DxfPrimitive part = text(upperLeft, e.text);
    part.kind = DxfPrimitive::kMText;
    part.p[1] = lowerRight;
    return part;
}

// One shape per form; each has the points its form needs.
using Shaper = void (*)(EntityShape& shape, const HostEntityInfo& e);

void lineShape(EntityShape& shape, const HostEntityInfo& e) {
    shape.kind = EntityShape::kLine;
    shape.parts.push_back(line(at(e, 0), at(e, 1)));
}
void textShape(EntityShape& shape, const HostEntityInfo& e) {
    shape.kind = EntityShape::kText;
    shape.parts.push_back(text(at(e, 0), e.text));
}
void multilineTextShape(EntityShape& shape, const HostEntityInfo& e) {
    shape.kind = EntityShape::kText;
    shape.parts.push_back(multilineText(e));
}
void hatchShape(EntityShape& shape, const HostEntityInfo& e) {
    hatch(shape, at(e, 0));
}
// Sets the kind for every dimension in one place and has the signature of a Shaper, so each
// instance fits in kForms. radialDimension takes one more argument and needs the two wrappers
// below.
template <Shaper draw> void dimensionShape(EntityShape& shape, const HostEntityInfo& e) {
    shape.kind = EntityShape::kDimension;
    draw(shape, e);
}
void radiusDimension(EntityShape& shape, const HostEntityInfo& e) {
    radialDimension(shape, e, false);
}
void diameterDimension(EntityShape& shape, const HostEntityInfo& e) {
    radialDimension(shape, e, true);
}
// Leaves the kind as shapeOfEntity set it: a centre mark has no measurement and is no kDimension.
void centreMarkShape(EntityShape& shape, const HostEntityInfo& e) {
    centreMark(shape, at(e, 0));
}
void circleShape(EntityShape& shape, const HostEntityInfo& e) {
    shape.kind = EntityShape::kCircle;
    shape.parts.push_back(circle(at(e, 0), length(at(e, 0), at(e, 1))));
}
void rectangleShape(EntityShape& shape, const HostEntityInfo& e) {
    shape.kind = EntityShape::kClosedPolyline;
    shape.parts.push_back(rectangle(at(e, 0), at(e, 1)));
}
void constructionLineShape(EntityShape& shape, const HostEntityInfo& e) {
    shape.kind = EntityShape::kLine;
    shape.parts.push_back(constructionLine(e, true));
}
void rayShape(EntityShape& shape, const HostEntityInfo& e) {
    shape.kind = EntityShape::kLine;
    shape.parts.push_back(constructionLine(e, false));
}

struct KindForm {
    const char* kind;
    Shaper shape;
    int points; // needed for that form; fewer gives the fallback
};

// points must exceed the highest index the shaper reads: angularDimension reads at(e, 3), so it
// needs 4. A number too low would let it read points the host did not give.
const KindForm kForms[] = {
    {"LINE", lineShape, 2},
    {"TEXT", textShape, 1},
    {"MTEXT", multilineTextShape, 2},
    {"BHATCH", hatchShape, 1},
    {"HATCH", hatchShape, 1},
    {"DIMLINEAR", dimensionShape<linearDimension>, 3},
    {"QDIM", dimensionShape<linearDimension>, 3},
    {"DIMBASLINE", dimensionShape<linearDimension>, 3},
    {"DIMCONTINUE", dimensionShape<linearDimension>, 3},
    {"DIMALIGNED", dimensionShape<alignedDimension>, 3},
    {"DIMRADIUS", dimensionShape<radiusDimension>, 3},
    {"DIMDIAMETER", dimensionShape<diameterDimension>, 3},
    {"DIMANGULAR", dimensionShape<angularDimension>, 4},
    {"DIMORDINATE", dimensionShape<ordinateDimension>, 2},
    {"DIMCENTER", centreMarkShape, 1},
    {"QLEADER", leader, 2},
    {"LEADER", leader, 2},
    {"MLEADER", leader, 2},
    {"CIRCLE", circleShape, 2},
    {"RECTANG", rectangleShape, 2},
    {"XLINE", constructionLineShape, 2},
    {"RAY", rayShape, 2},
    {"DIMARC", dimensionShape<arcLengthDimension>, 4},
    {"DIMJOGGED", dimensionShape<joggedDimension>, 4},
};

// The match is exact, case included; an unknown kind gives null and so the fallback.
const KindForm* formOf(const char* kind) {
    for (const KindForm& entry : kForms) {
        if (strcmp(entry.kind, kind) == 0) {
            return &entry;
        }
    }
    return nullptr;
}
} // namespace

EntityShape shapeOfEntity(const HostEntityInfo& e) {
    EntityShape shape;
    // The kind for shapes made of loose parts, such as leaders, centre marks and the fallback; the
    // other shapers replace it.
    shape.kind = EntityShape::kInsert;
    const KindForm* known = formOf(e.kind);
    if (known && e.pointCount >= known->points) {
        known->shape(shape, e);
    } else {
        fallback(shape, e);
    }
    return shape;
}
