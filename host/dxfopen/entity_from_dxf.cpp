#include "dxfopen/entity_from_dxf.h"
#include "drawing/database_impl.h"
#include "dxfopen/dxf_values.h"

#include <string.h>

namespace {
template <class Kind> AcDbEntity* make() {
    return new Kind;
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
const int kFirstExtendedData = 1000;

const TypeKind* kindOf(const char* type, int dimensionType) {
    for (const TypeKind& entry : kTypeKinds) {
        if (strcmp(entry.dxfType, type) == 0 &&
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

// Calls found(group of x) for every point among the object's own groups, in file
// order: a group 10 to 18 with the group ten above it that follows.
template <class Found>
void forEachPoint(const DxfReadDocument& document, const DxfObject& object, Found found) {
    const DxfGroupStore& groups = document.groups();
    uint32_t end = object.firstGroup + object.groupCount;
    for (uint32_t i = object.firstGroup + 1; i + 1 < end; ++i) {
        int code = groups[i].code;
        if (code >= kFirstExtendedData) {
            break;
        }
        if (code >= 10 && code <= 18 && groups[i + 1].code == code + 10) {
            found(i);
            ++i;
        }
    }
}

// The object's points after the first skipped ones. They are counted first: the
// drawing keeps them for its life, so they get exactly their room, in one piece.
std::vector<HostEntityPoint> allPoints(const DxfReadDocument& document, const DxfObject& object,
                                       size_t skipped = 0) {
    size_t count = 0;
    forEachPoint(document, object, [&](uint32_t) { ++count; });
    std::vector<HostEntityPoint> points;
    points.reserve(count > skipped ? count - skipped : 0);
    size_t seen = 0;
    forEachPoint(document, object, [&](uint32_t x) {
        if (seen++ >= skipped) {
            points.push_back(HostEntityPoint{numberAt(document, x), numberAt(document, x + 1)});
        }
    });
    return points;
}

// The points in the order the host's dimension commands ask for them.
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
    return allPoints(document, object);
}

std::vector<HostEntityPoint> pointsOf(const DxfReadDocument& document, const DxfObject& object,
                                      const char* type, const char* kind) {
    if (strcmp(type, "DIMENSION") == 0) {
        return dimensionPoints(document, object, kind);
    }
    if (strcmp(type, "CIRCLE") == 0) {
        HostEntityPoint centre = pointOf(document, object, 10);
        double radius = groupNumber(document, object, 40, 0.0);
        return {centre, HostEntityPoint{centre.x + radius, centre.y}};
    }
    if (strcmp(type, "TEXT") == 0 || strcmp(type, "MTEXT") == 0) {
        return {pointOf(document, object, 10)};
    }
    // A hatch's first point is its elevation, no point of its boundary.
    return allPoints(document, object, strcmp(type, "HATCH") == 0 ? 1 : 0);
}

// An MTEXT's text is its groups 3 in order, then its group 1.
std::string mtextOf(const DxfReadDocument& document, const DxfObject& object) {
    std::string text;
    const DxfGroupStore& groups = document.groups();
    uint32_t end = object.firstGroup + object.groupCount;
    for (uint32_t i = object.firstGroup + 1; i < end && groups[i].code < kFirstExtendedData; ++i) {
        if (groups[i].code == 3) {
            text += document.hostText(i);
        }
    }
    return text + groupText(document, object, 1);
}

std::string textOf(const DxfReadDocument& document, const DxfObject& object, const char* type) {
    if (strcmp(type, "MTEXT") == 0) {
        return mtextOf(document, object);
    }
    if (strcmp(type, "MULTILEADER") == 0 || strcmp(type, "MLEADER") == 0) {
        return groupText(document, object, 304);
    }
    if (strcmp(type, "TEXT") == 0 || strcmp(type, "DIMENSION") == 0) {
        return groupText(document, object, 1);
    }
    return std::string();
}

// As "%llX" writes it, without snprintf, which took some 0.25 us a handle here.
std::string hexHandle(unsigned long long handle) {
    char text[16];
    char* start = text + sizeof text;
    do {
        *--start = "0123456789ABCDEF"[handle & 15];
        handle >>= 4;
    } while (handle != 0);
    return std::string(start, text + sizeof text);
}
} // namespace

AcDbEntity* entityFromDxf(const DxfReadDocument& document, const DxfObject& object) {
    const char* type = document.type(object);
    int dimensionType = groupInteger(document, object, 70, 0) & kDimensionTypeBits;
    const TypeKind* known = kindOf(type, dimensionType);
    AcDbEntity* entity = known ? known->make() : new AcDbOtherEntity;
    AcDbEntity::Data& data = *entity->hostData();
    data.kind = known ? known->kind : type;
    data.dxfType = type;
    data.handle = hexHandle(document.handle(object));
    data.points = pointsOf(document, object, type, data.kind.c_str());
    data.text = textOf(document, object, type);
    return entity;
}
