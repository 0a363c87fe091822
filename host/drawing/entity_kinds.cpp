#include "drawing/entity_kinds.h"
#include "drawing/drawing_classes.h"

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
DRAWING_ENTITY_CLASS(AcDbMLeader, kDrawingMLeader)
DRAWING_ENTITY_CLASS(AcDbText, kDrawingText)
DRAWING_ENTITY_CLASS(AcDbMText, kDrawingMText)
DRAWING_ENTITY_CLASS(AcDbOtherEntity, kDrawingOtherEntity)

namespace {
template <class Kind> AcDbEntity* make() {
    return new Kind;
}

struct CommandKind {
    const char* command;
    AcDbEntity* (*make)();
};

const CommandKind kCommandKinds[] = {
    {"BHATCH", make<AcDbHatch>},
    {"HATCH", make<AcDbHatch>},
    {"DIMLINEAR", make<AcDbRotatedDimension>},
    {"QDIM", make<AcDbRotatedDimension>},
    {"DIMBASLINE", make<AcDbRotatedDimension>},
    {"DIMCONTINUE", make<AcDbRotatedDimension>},
    {"DIMALIGNED", make<AcDbAlignedDimension>},
    {"DIMORDINATE", make<AcDbOrdinateDimension>},
    {"DIMRADIUS", make<AcDbRadialDimension>},
    {"DIMJOGGED", make<AcDbRadialDimensionLarge>},
    {"DIMDIAMETER", make<AcDbDiametricDimension>},
    // The host's DIMANGULAR asks for the vertex and two end points.
    {"DIMANGULAR", make<AcDb3PointAngularDimension>},
    {"DIMARC", make<AcDbArcDimension>},
    {"QLEADER", make<AcDbLeader>},
    {"LEADER", make<AcDbLeader>},
    {"MLEADER", make<AcDbMLeader>},
    {"TEXT", make<AcDbText>},
    {"MTEXT", make<AcDbMText>},
};
} // namespace

AcDbEntity* newEntityOfCommand(const char* command) {
    for (const CommandKind& kind : kCommandKinds) {
        if (strcmp(kind.command, command) == 0) {
            return kind.make();
        }
    }
    return new AcDbOtherEntity;
}
