#include "dxf/dxf_drawing.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_layer_properties.h"

#include "inspect/host_view_drawing.h"

namespace {
class WorkingDrawing : public DxfDrawingSource {
public:
    int layerCount() const override { return hostLayerCount(); }
    bool layerAt(int index, HostLayerInfo& layer) const override {
        return dxfLayerAt(index, layer);
    }
    int linetypeCount() const override { return dxfLinetypeCount(); }
    bool linetypeAt(int index, HostLinetypeInfo& linetype) const override {
        return dxfLinetypeAt(index, linetype);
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
