// The one place where the DXF file reads the drawing's layer properties and
// linetypes. Until the drawing keeps them, every layer has the defaults (the
// continuous linetype, the default lineweight, plotted, no description) and the
// drawing holds only the continuous linetype; then these read the layer records
// and the linetype table (hostGetLayerInfoAt, hostLinetypeCount,
// hostGetLinetypeInfoAt) instead.
#include "dxf/dxf_layer_properties.h"

#include <string.h>

namespace {
const char kContinuous[] = "Continuous";
} // namespace

bool dxfLayerAt(int index, HostLayerInfo& layer) {
    if (!hostGetLayerInfoAt(index, &layer)) {
        return false;
    }
    strcpy(layer.linetype, kContinuous);
    layer.lineweight = -3;
    layer.plottable = true;
    layer.description[0] = '\0';
    return true;
}

int dxfLinetypeCount() {
    return 1;
}

bool dxfLinetypeAt(int index, HostLinetypeInfo& linetype) {
    if (index != 0) {
        return false;
    }
    memset(&linetype, 0, sizeof linetype);
    strcpy(linetype.name, kContinuous);
    strcpy(linetype.description, "Solid line");
    return true;
}
