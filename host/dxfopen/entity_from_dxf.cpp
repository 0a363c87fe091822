#include "dxfopen/entity_from_dxf.h"
#include "drawing/database_impl.h"
#include "drawing/lineweights.h"
#include "dxfopen/dxf_values.h"

#include <stdlib.h>
#include <string.h>
#include <windows.h>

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

// The object's groups that every entity is asked for: each the first of its code
// among the object's own groups, as findGroup finds it, in one walk of them.
struct CommonGroups {
    uint32_t flags = kDxfNoGroup;    // 70
    uint32_t color = kDxfNoGroup;    // 62
    uint32_t linetype = kDxfNoGroup; // 6
    uint32_t weight = kDxfNoGroup;   // 370
};

CommonGroups commonGroupsOf(const DxfReadDocument& document, const DxfObject& object) {
    CommonGroups found;
    const DxfGroupStore& groups = document.groups();
    uint32_t end = object.firstGroup + object.groupCount;
    for (uint32_t i = object.firstGroup + 1; i < end && groups[i].code < kFirstExtendedData; ++i) {
        uint32_t* slot = nullptr;
        switch (groups[i].code) {
        case 70:
            slot = &found.flags;
            break;
        case 62:
            slot = &found.color;
            break;
        case 6:
            slot = &found.linetype;
            break;
        case 370:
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
              const CommonGroups& groups, AcDbEntity::Data& data) {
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

AcDbEntity* entityFromDxf(const DxfReadDocument& document, const DxfObject& object,
                          HostSide::DatabaseImpl& drawing) {
    const char* type = document.type(object);
    const CommonGroups groups = commonGroupsOf(document, object);
    int dimensionType = integerAt(document, groups.flags, 0) & kDimensionTypeBits;
    const TypeKind* known = kindOf(type, dimensionType);
    AcDbEntity* entity = known ? known->make() : new AcDbOtherEntity;
    AcDbEntity::Data& data = *entity->hostData();
    data.kind = known ? known->kind : type;
    data.dxfType = drawing.names.kept(type);
    const unsigned long long handle = document.handle(object);
    data.handle = hexHandle(handle != 0 ? handle : drawing.nextHandle++);
    data.points = pointsOf(document, object, type, data.kind.c_str());
    data.text = textOf(document, object, type);
    takeLook(drawing, document, groups, data);
    return entity;
}
