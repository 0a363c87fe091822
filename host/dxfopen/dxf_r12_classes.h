// The subclass markers release 2000 gives the objects that release 12 writes
// without them: a table record's class, and an entity's classes after AcDbEntity
// with the group codes each of them holds.
#pragma once
#include <vector>

// Stands for every code no other class of the entity names.
const int kDxfOtherCodes = -1;

struct DxfSubclass {
    const char* marker;
    std::vector<int> codes;
};

// The codes every entity has, which AcDbEntity holds.
bool isDxfCommonEntityCode(int code);
// Of an entity of that type, flags its group 70 (0 when it has none); false for a
// type it does not know. A SEQEND has no class beyond AcDbEntity.
bool dxfR12EntityClasses(const char* type, int flags, std::vector<DxfSubclass>& classes);
// The class of a record of a table ("LAYER" -> "AcDbLayerTableRecord"); null for
// one it does not know.
const char* dxfR12RecordClass(const char* type);
