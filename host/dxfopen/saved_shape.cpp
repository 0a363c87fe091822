/*
 * Packs kind, points and text into the fixed-size record that shapeOfEntity takes; a kind too long
 * for its field is cut, and points beyond HOST_ENTITY_MAX_POINTS are dropped.
 */
#include "dxfopen/saved_shape.h"

#include <stdio.h>

EntityShape savedShape(const std::string& kind, const std::vector<HostEntityPoint>& points,
                       const std::string& text) {
    HostEntityInfo info = {};
    snprintf(info.kind, sizeof info.kind, "%s", kind.c_str());
    for (const HostEntityPoint& point : points) {
        if (info.pointCount == HOST_ENTITY_MAX_POINTS) {
            break;
        }
        info.x[info.pointCount] = point.x;
        info.y[info.pointCount++] = point.y;
    }
    info.text = text.c_str();
    return shapeOfEntity(info);
}
