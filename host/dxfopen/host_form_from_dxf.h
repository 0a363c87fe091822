// The host's own form of an entity, which its SAVE writes as extended data where
// the DXF form does not hold all of the entity (dxfwrite/dxf_host_form.h).
#pragma once
#include "drawing/database_impl.h"
#include "dxfread/dxf_read_document.h"

#include <string>
#include <vector>

struct HostForm {
    std::string kind;
    std::vector<HostEntityPoint> points;
    std::string text;
};

// False when the object has none, none the host could have written, or one that
// no longer fits the object (another program moved it since).
bool hostFormOf(const DxfReadDocument& document, const DxfObject& object, HostForm& form);
