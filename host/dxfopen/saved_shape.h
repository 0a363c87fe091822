// The shape the host's SAVE gives an entity of that kind, points and text.
#pragma once
#include "drawing/database_impl.h"
#include "dxfwrite/entity_shapes.h"

#include <string>
#include <vector>

EntityShape savedShape(const std::string& kind, const std::vector<HostEntityPoint>& points,
                       const std::string& text);
