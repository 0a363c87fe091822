#include "dxfopen/kept_dxf_document.h"
#include "dxfopen/dxf_binary_sink.h"
#include "dxfopen/dxf_write_back.h"

namespace {
class DrawingSinkStream : public DxfSink {
public:
    explicit DrawingSinkStream(DrawingFileSink& sink) : m_sink(sink) {}
    bool write(const char* data, size_t size) override { return m_sink.write(data, size); }

private:
    DrawingFileSink& m_sink;
};
} // namespace

KeptDxfDocument::KeptDxfDocument(std::unique_ptr<DxfReadDocument> read,
                                 DxfDrawingLinks drawingLinks)
    : document(std::move(read)), links(std::move(drawingLinks)),
      m_lacked(dxfWriteBackLacks(*document)) {}

std::string KeptDxfDocument::lackedOnSave() const {
    return m_lacked;
}

bool KeptDxfDocument::writeBack(const AcDbDatabase& drawing, DrawingFileSink& sink) const {
    DrawingSinkStream stream(sink);
    if (!document->binary()) {
        return writeDxfBack(*document, links, drawing, stream);
    }
    DxfBinarySink binary(stream);
    const bool written = writeDxfBack(*document, links, drawing, binary);
    return binary.finish() && written;
}
