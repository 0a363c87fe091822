#include "dxf/dxf_drawing.h"
#include "dxfwrite/dxf_document.h"

#include "inspect/host_view_drawing.h"

namespace {
// The working drawing as the writer reads it: its layers with every property, its
// linetypes with their patterns, its objects.
class WorkingDrawing : public DxfDrawingSource {
public:
    int layerCount() const override { return hostLayerCount(); }
    bool layerAt(int index, HostLayerInfo& layer) const override {
        return hostGetLayerInfoAt(index, &layer);
    }
    int linetypeCount() const override { return hostLinetypeCount(); }
    bool linetypeAt(int index, HostLinetypeInfo& linetype) const override {
        return hostGetLinetypeInfoAt(index, &linetype);
    }
    bool entityAt(int index, HostEntityInfo& entity) const override {
        return hostGetEntityInfo(index, &entity);
    }
    std::string currentLayer() const override { return hostCurrentLayerName(); }
};
} // namespace

bool writeDrawingDxf(DxfSink& sink) {
    WorkingDrawing drawing;
    return writeDxfDocument(sink, drawing);
}
