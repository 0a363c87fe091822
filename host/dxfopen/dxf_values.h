// The values of one read object's groups as the host takes them.
#pragma once
#include "dxfread/dxf_read_document.h"

#include <string>

// The number of the first group of that code among the object's own groups, or
// the fallback when it has none.
double groupNumber(const DxfReadDocument& document, const DxfObject& object, int code,
                   double fallback);
int groupInteger(const DxfReadDocument& document, const DxfObject& object, int code, int fallback);
// The first group of that code in the host's code page; empty when it has none.
std::string groupText(const DxfReadDocument& document, const DxfObject& object, int code);
// The value of a group as a number.
double numberAt(const DxfReadDocument& document, uint32_t group);
// The handle a reference group (group codes 320 to 369 and the like) gives; 0 for
// kDxfNoGroup and for a value that is no handle (a name, nothing), which the file
// keeps as written and the host does not follow.
unsigned long long dxfReferenceAt(const DxfReadDocument& document, uint32_t group);
