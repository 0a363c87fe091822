// What a DXF file is written from: the layers with their properties, the
// linetypes, the entities and the current layer of a drawing. The host's working
// drawing is one source; a test can hand the writer values of its own.
#pragma once
#include "inspect/host_view_drawing.h"

#include <string>

class DxfDrawingSource {
public:
    virtual int layerCount() const = 0;
    // False past the last one.
    virtual bool layerAt(int index, HostLayerInfo& layer) const = 0;
    virtual int linetypeCount() const = 0;
    virtual bool linetypeAt(int index, HostLinetypeInfo& linetype) const = 0;
    virtual bool entityAt(int index, HostEntityInfo& entity) const = 0;
    virtual std::string currentLayer() const = 0;

protected:
    ~DxfDrawingSource() = default;
};
