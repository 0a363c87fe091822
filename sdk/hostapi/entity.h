// The entities of a drawing: their common class with the layer each is on, and
// the run-time classes of their kinds.
#pragma once
#include "hostapi/database.h"

// One entity of a drawing. The host makes them; a plug-in opens them through the
// block table record that holds them, under the open rules of every object.
class HOST_API AcDbEntity : public AcDbObject {
public:
    ~AcDbEntity() override;
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    AcDbObjectId layerId() const;
    // The name of the entity's layer, the empty text for an entity in no drawing;
    // valid until that layer is renamed.
    const char* layer() const;
    // Moves the entity onto another layer of its drawing, taken by name (compared
    // without regard to case) or by id. The entity must be open for write
    // (eNotOpenForWrite) and in a drawing (eNotInDatabase). A null name is
    // eInvalidInput, a null id eNullObjectId; a name or id that names no layer of
    // the drawing is eInvalidLayer. A locked layer protects what is on it: while the
    // entity's own layer is locked it stays there (eOnLockedLayer), and nothing is
    // moved onto a locked one (eTargetLayerLocked). On any failure the entity
    // keeps its layer.
    Acad::ErrorStatus setLayer(const char* layerName);
    Acad::ErrorStatus setLayer(AcDbObjectId layerId);

    // Its type as a DXF file names it ("HATCH", "DIMENSION", "LWPOLYLINE" ...):
    // of an entity read from a file the file's, of one the host drew the type its
    // save writes.
    const char* dxfType() const;
    // Its handle in hexadecimal digits: of an entity read from a file the file's,
    // of one the host drew one of its own, never that of another entity.
    const char* handle() const;

    // What the entity shows when it has no colour, linetype or lineweight of its
    // own: those of its layer ("by layer", what a new entity has), or those of the
    // block it is shown through ("by block"). The setters, like setLayer, need the
    // entity open for write and in a drawing, and leave an entity on a locked
    // layer as it is (eOnLockedLayer); a refused value changes nothing.
    // 256 by layer, 0 by block, 1 to 255 an index; above 256 is eInvalidInput.
    Adesk::UInt16 colorIndex() const;
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 colorIndex);
    // "ByLayer", "ByBlock" or the name of a linetype of the drawing, valid until the
    // entity changes. Taken without regard to case and kept in the drawing's
    // spelling; a name the drawing lacks is eKeyNotFound, a null one eInvalidInput.
    const char* linetype() const;
    Acad::ErrorStatus setLinetype(const char* linetypeName);
    // kLnWtByLayer, kLnWtByBlock, kLnWtByLwDefault or a standard weight; any other
    // value is eInvalidInput.
    AcDb::LineWeight lineWeight() const;
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);

protected:
    AcDbEntity();

private:
    friend class HostSide;
    struct Data;
    Data* m_data;
};

// The kinds of entity the host draws, which only the host makes. Each class is its
// kind's run-time class: isA() is exactly it, isKindOf() holds for it and its
// parents.
class HOST_API AcDbHatch : public AcDbEntity {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDbHatch();
};

// Every dimension is kind of AcDbDimension.
class HOST_API AcDbDimension : public AcDbEntity {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

protected:
    AcDbDimension();
};

// A linear dimension, horizontal or vertical, also as a baseline, a continued or a
// quick dimension.
class HOST_API AcDbRotatedDimension : public AcDbDimension {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDbRotatedDimension();
};

class HOST_API AcDbAlignedDimension : public AcDbDimension {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDbAlignedDimension();
};

class HOST_API AcDbRadialDimension : public AcDbDimension {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDbRadialDimension();
};

// A jogged radius: the centre shown at a place of its own.
class HOST_API AcDbRadialDimensionLarge : public AcDbDimension {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDbRadialDimensionLarge();
};

class HOST_API AcDbDiametricDimension : public AcDbDimension {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDbDiametricDimension();
};

// An angle between two lines.
class HOST_API AcDb2LineAngularDimension : public AcDbDimension {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDb2LineAngularDimension();
};

// An angle given by its vertex and two end points.
class HOST_API AcDb3PointAngularDimension : public AcDbDimension {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDb3PointAngularDimension();
};

class HOST_API AcDbOrdinateDimension : public AcDbDimension {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDbOrdinateDimension();
};

class HOST_API AcDbArcDimension : public AcDbDimension {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDbArcDimension();
};

class HOST_API AcDbLeader : public AcDbEntity {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    // The entity that is the leader's annotation (a text or an mtext of the same
    // block), or the null id when it has none of its own.
    AcDbObjectId annotationObjId() const;

private:
    friend class HostSide;
    AcDbLeader();
};

class HOST_API AcDbMLeader : public AcDbEntity {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDbMLeader();
};

class HOST_API AcDbText : public AcDbEntity {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    // The text as the host holds it (the host's code page, the escapes of a file
    // read back); valid until the entity changes or is closed.
    const char* textString() const;

private:
    friend class HostSide;
    AcDbText();
};

class HOST_API AcDbMText : public AcDbEntity {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    // The text without its formatting, as textString() of a text gives it.
    const char* contents() const;

private:
    friend class HostSide;
    AcDbMText();
};

// Every other kind: lines, construction lines, rays, circles, rectangles, centre
// marks.
class HOST_API AcDbOtherEntity : public AcDbEntity {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

private:
    friend class HostSide;
    AcDbOtherEntity();
};
