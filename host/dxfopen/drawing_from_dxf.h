// A read file made into a drawing of its own: its linetypes, its layers with every
// property the host models, the entities of model space on their layers, the
// current layer of $CLAYER; the read document goes with it, kept whole.
#pragma once
#include "dxfopen/kept_dxf_document.h"
#include "dxfread/dxf_read_document.h"
#include "hostapi/database.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A new drawing, not the working one, named after the file at path.
std::unique_ptr<AcDbDatabase> drawingFromDxf(std::unique_ptr<DxfReadDocument> document,
                                             const std::string& path);

// What of the file's tables and header the new drawing is made with: every LTYPE and
// LAYER record (its objects() index and the object) and the raw $CLAYER. Taken of a
// document still being read, once its ENTITIES section begins, it is what the whole
// file gives unless tables or a header follow the entities.
struct DxfTablesRead {
    std::vector<std::pair<uint32_t, DxfObject>> linetypes;
    std::vector<std::pair<uint32_t, DxfObject>> layers;
    std::string currentLayer;
};
DxfTablesRead dxfTablesOf(const DxfReadDocument& document);
bool dxfSameTables(const DxfTablesRead& a, const DxfTablesRead& b);

// The making of the drawing in its steps: the tables, then each object of the
// document's entities() in file order (those of paper space and the parts of another
// entity are passed over), then what needs the whole file read: the handles the
// reader gave, the new ones for entities that have none, the leaders' annotations.
// Until finish, it reads of the document only the groups of the objects it is given
// and their text, so the document may still be read meanwhile (dxf_reading_pipe.h).
class DrawingFromDxf {
public:
    DrawingFromDxf(const DxfReadDocument& document, const DxfTablesRead& tables);
    DrawingFromDxf(const DrawingFromDxf&) = delete;
    DrawingFromDxf& operator=(const DrawingFromDxf&) = delete;
    ~DrawingFromDxf();

    void reserve(uint32_t entities);
    void addEntity(uint32_t index, const DxfObject& object);
    // The drawing, named after the file at path; document is the one given above,
    // read whole.
    std::unique_ptr<AcDbDatabase> finish(std::unique_ptr<DxfReadDocument> document,
                                         const std::string& path);

private:
    class LayersMet;

    const DxfReadDocument& m_document;
    std::unique_ptr<AcDbDatabase> m_drawing;
    DxfDrawingLinks m_links;
    std::unique_ptr<LayersMet> m_layers;
    // The model space's first entity read, and of those the ones without a handle
    // and the leaders with the handle they name, by their place among links.entities.
    size_t m_first = 0;
    std::vector<size_t> m_unhandled;
    std::vector<std::pair<size_t, unsigned long long>> m_leaders;
};
