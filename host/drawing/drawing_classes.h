// The runtime classes of the drawing's host objects.
#pragma once
#include "hostapi/rxclass.h"

enum DrawingClass {
    kDrawingObject,
    kDrawingSymbolTable,
    kDrawingLayerTable,
    kDrawingSymbolTableRecord,
    kDrawingLayerTableRecord,
    kDrawingDatabase,
    kDrawingLinetypeTable,
    kDrawingLinetypeTableRecord,
    kDrawingBlockTable,
    kDrawingBlockTableRecord,
    kDrawingEntity,
    kDrawingHatch,
    kDrawingDimension,
    kDrawingRotatedDimension,
    kDrawingAlignedDimension,
    kDrawingRadialDimension,
    kDrawingRadialDimensionLarge,
    kDrawingDiametricDimension,
    kDrawing2LineAngularDimension,
    kDrawing3PointAngularDimension,
    kDrawingOrdinateDimension,
    kDrawingArcDimension,
    kDrawingLeader,
    kDrawingMLeader,
    kDrawingText,
    kDrawingMText,
    kDrawingOtherEntity,
    kDrawingClassCount
};

// The descriptor of one of the drawing's classes; made on first use, parent set.
AcRxClass* drawingClass(DrawingClass which);
