/*
 * Ties each drawing command to the entity class it creates and to the DXF type name that entity
 * reports. The macro gives each class its constructor and run-time descriptor, while the texts and
 * the leader's annotation are read from the data block all entities share. One table serves both
 * directions: newEntityOfCommand picks the class from the command name, and dxfType() later finds
 * the type from the kind stored in the entity. Commands without a row get the general class, and
 * their type comes from a second table or from the command name itself.
 */
#include "drawing/entity_kinds.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_classes.h"
#include "drawing/host_side.h"

#include <string.h>

// Each kind: its constructor and its descriptor.
#define DRAWING_ENTITY_CLASS(Class, which)                                                         \
    Class::Class() {}                                                                              \
    AcRxClass* Class::desc() {                                                                     \
        return drawingClass(which);                                                                \
    }                                                                                              \
    AcRxClass* Class::isA() const {                                                                \
        return desc();                                                                             \
    }

// The constant has to belong to the class beside it: desc() and isA() both answer with the
// descriptor it selects.
DRAWING_ENTITY_CLASS(AcDbHatch, kDrawingHatch)
DRAWING_ENTITY_CLASS(AcDbDimension, kDrawingDimension)
DRAWING_ENTITY_CLASS(AcDbRotatedDimension, kDrawingRotatedDimension)
DRAWING_ENTITY_CLASS(AcDbAlignedDimension, kDrawingAlignedDimension)
DRAWING_ENTITY_CLASS(AcDbRadialDimension, kDrawingRadialDimension)
DRAWING_ENTITY_CLASS(AcDbRadialDimensionLarge, kDrawingRadialDimensionLarge)
DRAWING_ENTITY_CLASS(AcDbDiametricDimension, kDrawingDiametricDimension)
DRAWING_ENTITY_CLASS(AcDb2LineAngularDimension, kDrawing2LineAngularDimension)
DRAWING_ENTITY_CLASS(AcDb3PointAngularDimension, kDrawing3PointAngularDimension)
DRAWING_ENTITY_CLASS(AcDbOrdinateDimension, kDrawingOrdinateDimension)
DRAWING_ENTITY_CLASS(AcDbArcDimension, kDrawingArcDimension)
DRAWING_ENTITY_CLASS(AcDbLeader, kDrawingLeader)

AcDbObjectId AcDbLeader::annotationObjId() const {
    // The entity's data is reached through HostSide, the one class the sdk classes befriend.
    return HostSide::data(*this).annotation;
}

DRAWING_ENTITY_CLASS(AcDbMLeader, kDrawingMLeader)
DRAWING_ENTITY_CLASS(AcDbText, kDrawingText)

const char* AcDbText::textString() const {
    // Points into the entity's own string, so it holds only until that text changes or the entity
    // is deleted.
    return HostSide::data(*this).text.c_str();
}

DRAWING_ENTITY_CLASS(AcDbMText, kDrawingMText)

const char* AcDbMText::contents() const {
    return HostSide::data(*this).text.c_str();
}

DRAWING_ENTITY_CLASS(AcDbOtherEntity, kDrawingOtherEntity)

namespace {
// Gives all kinds one function signature. HostSide::make returns Kind*, and a pointer to such a
// function would not fit the table's member, which returns AcDbEntity*.
template <class Kind> AcDbEntity* make() {
    return HostSide::make<Kind>();
}

struct CommandKind {
    const char* command;
    AcDbEntity* (*make)();
    const char* dxfType;
};

// Each row needs a make function, since newEntityOfCommand calls it unchecked. Several commands
// may share a class, as DIMLINEAR and QDIM do, but a command name should appear once because the
// first match wins.
const CommandKind kCommandKinds[] = {
    {"BHATCH", make<AcDbHatch>, "HATCH"},
    {"HATCH", make<AcDbHatch>, "HATCH"},
    {"DIMLINEAR", make<AcDbRotatedDimension>, "DIMENSION"},
    {"QDIM", make<AcDbRotatedDimension>, "DIMENSION"},
    {"DIMBASLINE", make<AcDbRotatedDimension>, "DIMENSION"},
    {"DIMCONTINUE", make<AcDbRotatedDimension>, "DIMENSION"},
    {"DIMALIGNED", make<AcDbAlignedDimension>, "DIMENSION"},
    {"DIMORDINATE", make<AcDbOrdinateDimension>, "DIMENSION"},
    {"DIMRADIUS", make<AcDbRadialDimension>, "DIMENSION"},
    {"DIMJOGGED", make<AcDbRadialDimensionLarge>, "LARGE_RADIAL_DIMENSION"},
    {"DIMDIAMETER", make<AcDbDiametricDimension>, "DIMENSION"},
    // The host's DIMANGULAR asks for the vertex and two end points.
    {"DIMANGULAR", make<AcDb3PointAngularDimension>, "DIMENSION"},
    {"DIMARC", make<AcDbArcDimension>, "ARC_DIMENSION"},
    {"QLEADER", make<AcDbLeader>, "LEADER"},
    {"LEADER", make<AcDbLeader>, "LEADER"},
    {"MLEADER", make<AcDbMLeader>, "MULTILEADER"},
    {"TEXT", make<AcDbText>, "TEXT"},
    {"MTEXT", make<AcDbMText>, "MTEXT"},
};

// The other commands whose entity has a type of another name.
const CommandKind kOtherTypes[] = {
    {"RECTANG", nullptr, "LWPOLYLINE"},
    {"DIMCENTER", nullptr, "LINE"},
};
} // namespace

// The comparison is exact, so command must be non-null and in upper case to find its row. RECTANG
// has no row in this table and so becomes an AcDbOtherEntity.
AcDbEntity* newEntityOfCommand(const char* command) {
    for (const CommandKind& kind : kCommandKinds) {
        if (strcmp(kind.command, command) == 0) {
            return kind.make();
        }
    }
    return HostSide::make<AcDbOtherEntity>();
}

// A type set in the data goes before the tables. Otherwise "DIMARC" gives "ARC_DIMENSION" from the
// first table, "RECTANG" gives "LWPOLYLINE" from the second, and "CIRCLE", found in neither, is
// returned as it stands.
const char* AcDbEntity::dxfType() const {
    if (m_data->dxfType) {
        return m_data->dxfType;
    }
    for (const CommandKind& kind : kCommandKinds) {
        if (m_data->kind == kind.command) {
            return kind.dxfType;
        }
    }
    for (const CommandKind& kind : kOtherTypes) {
        if (m_data->kind == kind.command) {
            return kind.dxfType;
        }
    }
    // LINE, XLINE, RAY, CIRCLE: the command is named after its type.
    return m_data->kind.c_str();
}
