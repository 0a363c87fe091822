#include "dxfopen/entity_from_dxf.h"
#include "dxfcodes/dxf_record_codes.h"
#include "drawing/database_impl.h"
#include "drawing/entity_commands.h"
#include "drawing/entity_kinds.h"
#include "dxfopen/dxf_plain_text.h"
#include "drawing/lineweights.h"
#include "dxfopen/dxf_values.h"
#include "dxfopen/host_form_from_dxf.h"
#include "dxfopen/saved_shape.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

namespace {
template <class Kind> AcDbEntity* make() {
    return HostSide::make<Kind>();
}

struct TypeKind {
    const char* dxfType;
    int dimensionType; // of a DIMENSION its group 70 without the flag bits, else -1
    const char* kind;
    AcDbEntity* (*make)();
};

const TypeKind kTypeKinds[] = {
    {"HATCH", -1, "HATCH", make<AcDbHatch>},
    {"DIMENSION", 0, "DIMLINEAR", make<AcDbRotatedDimension>},
    {"DIMENSION", 1, "DIMALIGNED", make<AcDbAlignedDimension>},
    {"DIMENSION", 2, "DIMANGULAR", make<AcDb2LineAngularDimension>},
    {"DIMENSION", 3, "DIMDIAMETER", make<AcDbDiametricDimension>},
    {"DIMENSION", 4, "DIMRADIUS", make<AcDbRadialDimension>},
    {"DIMENSION", 5, "DIMANGULAR", make<AcDb3PointAngularDimension>},
    {"DIMENSION", 6, "DIMORDINATE", make<AcDbOrdinateDimension>},
    {"ARC_DIMENSION", -1, "DIMARC", make<AcDbArcDimension>},
    {"LARGE_RADIAL_DIMENSION", -1, "DIMJOGGED", make<AcDbRadialDimensionLarge>},
    {"LEADER", -1, "LEADER", make<AcDbLeader>},
    {"MULTILEADER", -1, "MLEADER", make<AcDbMLeader>},
    {"MLEADER", -1, "MLEADER", make<AcDbMLeader>},
    {"TEXT", -1, "TEXT", make<AcDbText>},
    {"MTEXT", -1, "MTEXT", make<AcDbMText>},
    {"LINE", -1, "LINE", make<AcDbOtherEntity>},
    {"CIRCLE", -1, "CIRCLE", make<AcDbOtherEntity>},
};

const int kDimensionTypeBits = 0x0F;
const int kTwoLineAngle = 2;
const int kThreePointAngle = 5;

const TypeKind* kindOf(const char* type, int dimensionType) {
    for (const TypeKind& entry : kTypeKinds) {
        if (entry.dxfType[0] == type[0] && strcmp(entry.dxfType, type) == 0 &&
            (entry.dimensionType < 0 || entry.dimensionType == dimensionType)) {
            return &entry;
        }
    }
    return nullptr;
}

HostEntityPoint pointOf(const DxfReadDocument& document, const DxfObject& object, int xCode) {
    return HostEntityPoint{groupNumber(document, object, xCode, 0.0),
                           groupNumber(document, object, xCode + 10, 0.0)};
}

// Calls found(group of x) for every point among the object's own groups from the
// group first on, in file order: a group 10 to 18 with the group ten above it that
// follows.
template <class Found>
void forEachPoint(const DxfReadDocument& document, const DxfObject& object, uint32_t first,
                  Found found) {
    const DxfGroupStore& groups = document.groups();
    uint32_t end = object.firstGroup + object.groupCount;
    for (uint32_t i = first; i + 1 < end; ++i) {
        int code = groups[i].code;
        if (isDxfExtendedData(code)) {
            break;
        }
        if (code >= 10 && code <= 18 && groups[i + 1].code == code + 10) {
            found(i);
            ++i;
        }
    }
}

// The object's points from the group first on, after the first skipped ones. They
// are counted first: the drawing keeps them for its life, so they get exactly their
// room, in one piece.
std::vector<HostEntityPoint> pointsFrom(const DxfReadDocument& document, const DxfObject& object,
                                        uint32_t first, size_t skipped = 0) {
    size_t count = 0;
    forEachPoint(document, object, first, [&](uint32_t) { ++count; });
    std::vector<HostEntityPoint> points;
    points.reserve(count > skipped ? count - skipped : 0);
    size_t seen = 0;
    forEachPoint(document, object, first, [&](uint32_t x) {
        if (seen++ >= skipped) {
            points.push_back(HostEntityPoint{numberAt(document, x), numberAt(document, x + 1)});
        }
    });
    return points;
}

std::vector<HostEntityPoint> allPoints(const DxfReadDocument& document, const DxfObject& object,
                                       size_t skipped = 0) {
    return pointsFrom(document, object, object.firstGroup + 1, skipped);
}

// The points in the order the host's dimension commands ask for them, each taken
// by its group code, whichever order the file has them in.
std::vector<HostEntityPoint> dimensionPoints(const DxfReadDocument& document,
                                             const DxfObject& object, const char* kind) {
    if (strcmp(kind, "DIMLINEAR") == 0 || strcmp(kind, "DIMALIGNED") == 0) {
        return {pointOf(document, object, 13), pointOf(document, object, 14),
                pointOf(document, object, 10)};
    }
    if (strcmp(kind, "DIMRADIUS") == 0) {
        return {pointOf(document, object, 10), pointOf(document, object, 15),
                pointOf(document, object, 11)};
    }
    if (strcmp(kind, "DIMDIAMETER") == 0) {
        HostEntityPoint a = pointOf(document, object, 10), b = pointOf(document, object, 15);
        return {HostEntityPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}, b,
                pointOf(document, object, 11)};
    }
    if (strcmp(kind, "DIMORDINATE") == 0) {
        return {pointOf(document, object, 13), pointOf(document, object, 14)};
    }
    if (strcmp(kind, "DIMJOGGED") == 0) {
        return {pointOf(document, object, 10), pointOf(document, object, 15),
                pointOf(document, object, 13), pointOf(document, object, 14)};
    }
    return allPoints(document, object);
}

// An angle of three points and an arc length: the vertex or centre, the two ends
// and the place of the arc.
std::vector<HostEntityPoint> anglePoints(const DxfReadDocument& document, const DxfObject& object) {
    return {pointOf(document, object, 15), pointOf(document, object, 13),
            pointOf(document, object, 14), pointOf(document, object, 10)};
}

double distance(HostEntityPoint a, HostEntityPoint b) {
    return hypot(b.x - a.x, b.y - a.y);
}

// An angle between two lines (13 to 14 and 15 to 10) as the host's angle of three
// points: the vertex where the lines meet, on each line its end away from it, and
// the place of the arc (16). Parallel lines have no vertex: their points as read.
std::vector<HostEntityPoint> twoLinePoints(const DxfReadDocument& document,
                                           const DxfObject& object) {
    const HostEntityPoint a = pointOf(document, object, 13), b = pointOf(document, object, 14);
    const HostEntityPoint c = pointOf(document, object, 15), d = pointOf(document, object, 10);
    const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
    const double cross = ux * vy - uy * vx;
    if (fabs(cross) < 1e-12 * (hypot(ux, uy) * hypot(vx, vy) + 1e-300)) {
        return allPoints(document, object);
    }
    const double t = ((c.x - a.x) * vy - (c.y - a.y) * vx) / cross;
    const HostEntityPoint vertex{a.x + t * ux, a.y + t * uy};
    return {vertex, distance(vertex, a) > distance(vertex, b) ? a : b,
            distance(vertex, c) > distance(vertex, d) ? c : d, pointOf(document, object, 16)};
}

// A hatch is the point picked inside it: its seed points, which follow their count
// in group 98; without them, the corners of its boundary.
std::vector<HostEntityPoint> hatchPoints(const DxfReadDocument& document, const DxfObject& object) {
    const DxfGroupStore& groups = document.groups();
    uint32_t end = object.firstGroup + object.groupCount;
    for (uint32_t i = object.firstGroup + 1; i < end && !isDxfExtendedData(groups[i].code); ++i) {
        if (groups[i].code == 98 && atoi(groups[i].text) > 0) {
            return pointsFrom(document, object, i + 1);
        }
    }
    // Its first point is its elevation, no point of its boundary.
    return allPoints(document, object, 1);
}

// An MTEXT's box: the insertion point, its upper left corner, and the lower right
// one, its width (group 41) to the right and its height (group 46) below.
std::vector<HostEntityPoint> mtextPoints(const DxfReadDocument& document, const DxfObject& object) {
    HostEntityPoint corner = pointOf(document, object, 10);
    return {corner, HostEntityPoint{corner.x + groupNumber(document, object, 41, 0.0),
                                    corner.y - groupNumber(document, object, 46, 0.0)}};
}

std::vector<HostEntityPoint> pointsOf(const DxfReadDocument& document, const DxfObject& object,
                                      const char* type, int dimensionType, const char* kind) {
    if (strcmp(type, "ARC_DIMENSION") == 0 ||
        (strcmp(type, "DIMENSION") == 0 && dimensionType == kThreePointAngle)) {
        return anglePoints(document, object);
    }
    if (strcmp(type, "DIMENSION") == 0 && dimensionType == kTwoLineAngle) {
        return twoLinePoints(document, object);
    }
    if (strcmp(type, "DIMENSION") == 0 || strcmp(type, "LARGE_RADIAL_DIMENSION") == 0) {
        return dimensionPoints(document, object, kind);
    }
    if (strcmp(type, "CIRCLE") == 0) {
        HostEntityPoint centre = pointOf(document, object, 10);
        double radius = groupNumber(document, object, 40, 0.0);
        return {centre, HostEntityPoint{centre.x + radius, centre.y}};
    }
    if (strcmp(type, "TEXT") == 0) {
        return {pointOf(document, object, 10)};
    }
    if (strcmp(type, "MTEXT") == 0) {
        return mtextPoints(document, object);
    }
    if (strcmp(type, "HATCH") == 0) {
        return hatchPoints(document, object);
    }
    return allPoints(document, object);
}

// An MTEXT's text is its groups 3 in order, then its group 1.
std::string mtextOf(const DxfReadDocument& document, const DxfObject& object) {
    std::string text;
    const DxfGroupStore& groups = document.groups();
    uint32_t end = object.firstGroup + object.groupCount;
    for (uint32_t i = object.firstGroup + 1; i < end && !isDxfExtendedData(groups[i].code); ++i) {
        if (groups[i].code == 3) {
            text += document.hostText(i);
        }
    }
    return text + groupText(document, object, 1);
}

// A dimension's text is the value the host's command shows for its points, unless
// the file's text overrides it. An override that is just the label the host draws
// for that value (the host's writer puts its label there when the dimension style
// would show the measurement otherwise) is none.
std::string dimensionText(const DxfReadDocument& document, const DxfObject& object,
                          const std::string& kind, const std::vector<HostEntityPoint>& points) {
    const std::string value = measuredTextOfKind(kind, points);
    const std::string given = plainTextOfText(groupText(document, object, 1));
    // Empty and "<>" both stand for the measurement itself.
    if (given.empty() || given == "<>") {
        return value;
    }
    const EntityShape shape = savedShape(kind, points, value);
    return shape.kind == EntityShape::kDimension && given == shape.label ? value : given;
}

std::string textOf(const DxfReadDocument& document, const DxfObject& object, const char* type,
                   const AcDbEntity& entity) {
    if (strcmp(type, "MTEXT") == 0) {
        return plainTextOfMText(mtextOf(document, object));
    }
    if (strcmp(type, "MULTILEADER") == 0 || strcmp(type, "MLEADER") == 0) {
        return plainTextOfMText(groupText(document, object, 304));
    }
    if (strcmp(type, "TEXT") == 0) {
        return plainTextOfText(groupText(document, object, 1));
    }
    if (entity.isKindOf(AcDbDimension::desc())) {
        return dimensionText(document, object, HostSide::data(entity).kind,
                             HostSide::data(entity).points);
    }
    return std::string();
}

// The object's groups that every entity is asked for: each the first of its code
// among the object's own groups, as findGroup finds it, in one walk of them.
struct CommonGroups {
    uint32_t flags = kDxfNoGroup;    // 70
    uint32_t color = kDxfNoGroup;    // kDxfEntityLook.color
    uint32_t linetype = kDxfNoGroup; // kDxfEntityLook.linetype
    uint32_t weight = kDxfNoGroup;   // kDxfEntityLook.lineweight
};

CommonGroups commonGroupsOf(const DxfReadDocument& document, const DxfObject& object) {
    CommonGroups found;
    const DxfGroupStore& groups = document.groups();
    uint32_t end = object.firstGroup + object.groupCount;
    for (uint32_t i = object.firstGroup + 1; i < end && !isDxfExtendedData(groups[i].code); ++i) {
        uint32_t* slot = nullptr;
        switch (groups[i].code) {
        case 70:
            slot = &found.flags;
            break;
        case kDxfEntityLook.color:
            slot = &found.color;
            break;
        case kDxfEntityLook.linetype:
            slot = &found.linetype;
            break;
        case kDxfEntityLook.lineweight:
            slot = &found.weight;
            break;
        default:
            continue;
        }
        if (*slot == kDxfNoGroup) {
            *slot = i;
        }
    }
    return found;
}

int integerAt(const DxfReadDocument& document, uint32_t group, int fallback) {
    return group == kDxfNoGroup ? fallback : atoi(document.groups()[group].text);
}

// The entity's own colour, linetype and lineweight; what the drawing cannot show
// (a linetype it lacks, a weight that is none) is left by layer.
void takeLook(HostSide::DatabaseImpl& drawing, const DxfReadDocument& document,
              const CommonGroups& groups, HostSide::EntityData& data) {
    const int color = integerAt(document, groups.color, 256);
    if (color >= 0 && color <= 256) {
        data.colorIndex = Adesk::UInt16(color);
    }
    if (groups.linetype != kDxfNoGroup) {
        const std::string linetype = document.hostText(groups.linetype);
        if (lstrcmpiA(linetype.c_str(), "BYBLOCK") == 0) {
            data.linetype = "ByBlock";
        } else if (!linetype.empty() && lstrcmpiA(linetype.c_str(), "BYLAYER") != 0) {
            const AcDbLinetypeTableRecord* record = drawing.linetypeByName(linetype.c_str());
            const char* name = nullptr;
            if (record && record->getName(name) == Acad::eOk && name) {
                data.linetype = drawing.names.kept(name);
            }
        }
    }
    const int weight = integerAt(document, groups.weight, AcDb::kLnWtByLayer);
    if (weight == AcDb::kLnWtByLayer || weight == AcDb::kLnWtByBlock || isLayerLineWeight(weight)) {
        data.lineWeight = AcDb::LineWeight(weight);
    }
}
} // namespace

// Without snprintf, which took some 0.25 us a handle here.
std::string dxfHexHandle(unsigned long long handle) {
    char text[16];
    char* start = text + sizeof text;
    do {
        *--start = "0123456789ABCDEF"[handle & 15];
        handle >>= 4;
    } while (handle != 0);
    return std::string(start, text + sizeof text);
}

AcDbEntity* entityFromDxf(const DxfReadDocument& document, const DxfObject& object,
                          HostSide::DatabaseImpl& drawing) {
    const char* type = document.type(object);
    const CommonGroups groups = commonGroupsOf(document, object);
    HostForm form;
    const bool hostsOwn = hostFormOf(document, object, form);
    int dimensionType = integerAt(document, groups.flags, 0) & kDimensionTypeBits;
    const TypeKind* known = hostsOwn ? nullptr : kindOf(type, dimensionType);
    AcDbEntity* entity = hostsOwn ? newEntityOfCommand(form.kind.c_str())
                         : known  ? known->make()
                                  : HostSide::make<AcDbOtherEntity>();
    HostSide::EntityData& data = HostSide::data(*entity);
    data.dxfType = drawing.names.kept(type);
    const unsigned long long handle = dxfReferenceAt(document, object.handleGroup);
    if (handle != 0) {
        data.handle = dxfHexHandle(handle);
    }
    takeLook(drawing, document, groups, data);
    if (hostsOwn) {
        data.kind = form.kind;
        data.points = std::move(form.points);
        data.text = std::move(form.text);
        return entity;
    }
    data.kind = known ? known->kind : type;
    data.points = pointsOf(document, object, type, dimensionType, data.kind.c_str());
    data.text = textOf(document, object, type, *entity);
    return entity;
}
