/*
 * Answers from fixed tables which subclass markers an object takes and which group codes stand
 * under them. Entities with one fixed layout are looked up by type name, while POLYLINE, VERTEX
 * and DIMENSION are worked out from the bits of group 70. The markers are string literals, so the
 * pointers handed out stay valid for the whole run. The tables do not change once built, and the
 * functions can be called in whatever order.
 */
#include "dxfopen/dxf_r12_classes.h"
#include "dxfcodes/dxf_record_codes.h"

#include <string.h>

namespace {
const int kOther = kDxfOtherCodes;

struct TypeClasses {
    const char* type;
    std::vector<DxfSubclass> classes;
};

// The type must match to the letter. When it is missing, found is false and the entry returned
// merely gives the reference something to refer to, so found has to be tested before the entry is
// used.
const TypeClasses& fixedClasses(const char* type, bool& found) {
    // An ARC's angles 50 and 51 go under AcDbArc, its centre and radius under AcDbCircle. A TEXT
    // has its marker twice, the second time for 73 alone.
    static const std::vector<TypeClasses> kTypes = {
        {"LINE", {{"AcDbLine", {kOther}}}},
        {"POINT", {{"AcDbPoint", {kOther}}}},
        {"CIRCLE", {{"AcDbCircle", {kOther}}}},
        {"ARC", {{"AcDbCircle", {kOther}}, {"AcDbArc", {50, 51}}}},
        {"TEXT", {{"AcDbText", {kOther}}, {"AcDbText", {73}}}},
        {"ATTDEF", {{"AcDbText", {kOther}}, {"AcDbAttributeDefinition", {3, 2, 70, 73, 74}}}},
        {"ATTRIB", {{"AcDbText", {kOther}}, {"AcDbAttribute", {2, 70, 73, 74}}}},
        {"INSERT", {{"AcDbBlockReference", {kOther}}}},
        {"SOLID", {{"AcDbTrace", {kOther}}}},
        {"TRACE", {{"AcDbTrace", {kOther}}}},
        {"3DFACE", {{"AcDbFace", {kOther}}}},
        {"SHAPE", {{"AcDbShape", {kOther}}}},
        {"VIEWPORT", {{"AcDbViewport", {kOther}}}},
        {"SEQEND", {}},
    };
    for (const TypeClasses& entry : kTypes) {
        if (strcmp(entry.type, type) == 0) {
            found = true;
            return entry;
        }
    }
    found = false;
    return kTypes.front();
}

// The first bit met in this order decides: 9 has neither 64 nor 16 but has 8, so it gives
// AcDb3dPolyline; 0 and 1 give AcDb2dPolyline.
const char* polylineClass(int flags) {
    return (flags & 64)   ? "AcDbPolyFaceMesh"
           : (flags & 16) ? "AcDbPolygonMesh"
           : (flags & 8)  ? "AcDb3dPolyline"
                          : "AcDb2dPolyline";
}

// Both bits are tested before either alone: 192 is 128 + 64, a poly face mesh vertex, and would
// otherwise pass for a face record by its 128.
const char* vertexClass(int flags) {
    return (flags & 128) && (flags & 64) ? "AcDbPolyFaceMeshVertex"
           : (flags & 128)               ? "AcDbFaceRecord"
           : (flags & 64)                ? "AcDbPolygonMeshVertex"
           : (flags & 32)                ? "AcDb3dPolylineVertex"
                                         : "AcDb2dVertex";
}

// A dimension's classes by its kind, the low bits of group 70.
std::vector<DxfSubclass> dimensionClasses(int flags) {
    const std::vector<int> twoPoints = {13, 23, 33, 14, 24, 34};
    // A rotated dimension's angle and oblique angle too; its own class holds none.
    const std::vector<int> alignedCodes = {13, 23, 33, 14, 24, 34, 50, 52};
    const std::vector<int> centre = {15, 25, 35, 40};
    DxfSubclass dimension = {"AcDbDimension", {kOther}};
    // The higher bits are flags beside the kind: 33 & 0x0F is 1, aligned, and 160 & 0x0F is 0,
    // rotated.
    switch (flags & 0x0F) {
    case 0:
        return {dimension, {"AcDbAlignedDimension", alignedCodes}, {"AcDbRotatedDimension", {}}};
    case 1:
        return {dimension, {"AcDbAlignedDimension", alignedCodes}};
    case 2:
        return {dimension,
                {"AcDb2LineAngularDimension", {13, 23, 33, 14, 24, 34, 15, 25, 35, 16, 26, 36}}};
    case 3:
        return {dimension, {"AcDbDiametricDimension", centre}};
    case 4:
        return {dimension, {"AcDbRadialDimension", centre}};
    case 5:
        return {dimension, {"AcDb3PointAngularDimension", {13, 23, 33, 14, 24, 34, 15, 25, 35}}};
    case 6:
        return {dimension, {"AcDbOrdinateDimension", twoPoints}};
    default:
        // For 7 to 15 the empty list makes dxfR12EntityClasses return false.
        return {};
    }
}
} // namespace

bool isDxfCommonEntityCode(int code) {
    // The codes are compile-time constants and have to differ, as two equal case labels do not
    // compile.
    switch (code) {
    case kDxfEntityLook.linetype:
    case kDxfEntityLook.layer:
    case kDxfEntityLook.linetypeScale:
    case kDxfEntityLook.visibility:
    case kDxfEntityLook.color:
    case kDxfEntityLook.paperSpace:
    case kDxfEntityLook.lineweight:
    case kDxfEntityLook.trueColor:
    case kDxfEntityLook.colorName:
    case kDxfEntityLook.transparency:
        return true;
    default:
        return false;
    }
}

// The types that depend on flags come before the table, which has no entry for them. For an
// unknown type classes stays as it was; for a dimension of unknown kind it is emptied.
bool dxfR12EntityClasses(const char* type, int flags, std::vector<DxfSubclass>& classes) {
    if (strcmp(type, "POLYLINE") == 0) {
        classes = {{polylineClass(flags), {kOther}}};
        return true;
    }
    if (strcmp(type, "VERTEX") == 0) {
        // AcDbVertex is a marker without codes of its own; the vertex's data goes under the class
        // after it.
        classes = {{"AcDbVertex", {}}, {vertexClass(flags), {kOther}}};
        return true;
    }
    if (strcmp(type, "DIMENSION") == 0) {
        classes = dimensionClasses(flags);
        return !classes.empty();
    }
    bool found = false;
    const TypeClasses& fixed = fixedClasses(type, found);
    // A SEQEND is found with an empty list, so the result and not the list tells whether a type is
    // known.
    if (found) {
        classes = fixed.classes;
    }
    return found;
}

const char* dxfR12RecordClass(const char* type) {
    static const struct {
        const char* type;
        const char* marker;
    } kRecords[] = {
        {"VPORT", "AcDbViewportTableRecord"}, {"LTYPE", "AcDbLinetypeTableRecord"},
        {"LAYER", "AcDbLayerTableRecord"},    {"STYLE", "AcDbTextStyleTableRecord"},
        {"VIEW", "AcDbViewTableRecord"},      {"UCS", "AcDbUCSTableRecord"},
        {"APPID", "AcDbRegAppTableRecord"},   {"DIMSTYLE", "AcDbDimStyleTableRecord"},
    };
    for (const auto& record : kRecords) {
        if (strcmp(record.type, type) == 0) {
            return record.marker;
        }
    }
    return nullptr;
}
