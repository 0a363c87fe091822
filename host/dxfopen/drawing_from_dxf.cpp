/*
 * Builds a drawing from a DXF document already split into objects and groups. Linetypes come
 * first, then the layers that name them, then the entities in file order, appended to a model
 * space that stays open for writing throughout. Links collected on the way tie layers and entities
 * to their objects in the document. What needs all entities, such as missing handles and the
 * annotations of leaders, waits for finish, which also hands document and links to the drawing.
 * Construction, addEntity and finish must run in that order, and finish only once.
 */
#include "dxfopen/drawing_from_dxf.h"
#include "dxfcodes/dxf_record_codes.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_changes.h"
#include "drawing/layer_names.h"
#include "drawing/host_side.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfopen/dxf_values.h"
#include "dxfopen/entity_from_dxf.h"
#include "dxfopen/kept_dxf_document.h"
#include "dxfread/dxf_group_codes.h"

#include <algorithm>
#include <string.h>
#include <vector>
#include <windows.h>

namespace {
// Stand in for groups a LAYER record lacks; the color is also that of the layers addPlainLayer
// makes.
const int kDefaultColor = 7;
const int kDefaultLineweight = -3;

// Names, in upper or lower case, whose LTYPE records addLinetypes passes over, so the file cannot
// redefine them.
bool isPseudoLinetype(const std::string& name) {
    return lstrcmpiA(name.c_str(), "BYBLOCK") == 0 || lstrcmpiA(name.c_str(), "BYLAYER") == 0 ||
           lstrcmpiA(name.c_str(), ACDB_CONTINUOUS_LINETYPE) == 0;
}

// Must run before addLayers, because setLayerProperties looks a layer's linetype up by name in the
// drawing.
void addLinetypes(AcDbDatabase& drawing, const DxfReadDocument& document,
                  const DxfTablesRead& tables) {
    HostSide::DatabaseImpl& impl = HostSide::impl(drawing);
    HostSide::open(*impl.linetypes, AcDb::kForWrite);
    for (const auto& read : tables.linetypes) {
        const DxfObject& record = read.second;
        std::string name = document.hostText(document.name(record));
        if (isPseudoLinetype(name)) {
            continue;
        }
        auto* linetype = new AcDbLinetypeTableRecord;
        linetype->setName(name.c_str());
        linetype->setComments(groupText(document, record, kDxfLinetype.description).c_str());
        std::vector<double> dashes;
        uint32_t end = record.firstGroup + record.groupCount;
        for (uint32_t i = record.firstGroup; i < end; ++i) {
            // The dash lengths are taken in file order, whatever groups stand between them: 49
            // with 12.7, 74, then 49 with -6.35 gives the pattern 12.7, -6.35. A record without
            // any gives an empty pattern.
            if (document.groups()[i].code == kDxfLinetype.dashLength) {
                dashes.push_back(numberAt(document, i));
            }
        }
        HostSide::setPattern(*linetype, dashes.data(), static_cast<int>(dashes.size()));
        // A refused record has not passed to the table and is still ours to delete.
        if (!impl.addLinetype(linetype)) {
            delete linetype;
        }
    }
    impl.linetypes->close();
}

// The description the layer's extended data of kDxfLayerDescriptionApp holds.
std::string layerDescription(const DxfReadDocument& document, const DxfObject& record) {
    const DxfGroupStore& groups = document.groups();
    uint32_t end = record.firstGroup + record.groupCount;
    bool inApp = false;
    int strings = 0;
    for (uint32_t i = record.firstGroup; i < end; ++i) {
        int code = groups[i].code;
        if (code == kDxfLayerDescription.application) {
            // Each application name ends the run of the one before, so strings of other
            // applications are not counted. With 1001 AcAecLayerStandard, 1000 "", 1000 "Walls"
            // the count reaches 2 at "Walls", which is the description.
            inApp = strcmp(groups[i].text, kDxfLayerDescriptionApp) == 0;
        } else if (inApp && code == kDxfLayerDescription.string &&
                   ++strings == kDxfLayerDescription.descriptionString) {
            return document.hostText(i);
        }
    }
    return std::string();
}

// Sets everything but the frozen state, which addLayers applies after the current layer is known.
// The layer must be open for writing.
void setLayerProperties(AcDbDatabase& drawing, AcDbLayerTableRecord& layer,
                        const DxfReadDocument& document, const DxfObject& record) {
    int color = groupInteger(document, record, kDxfLayer.color, kDefaultColor);
    int flags = groupInteger(document, record, kDxfLayer.flags, 0);
    AcCmColor shown;
    // The sign carries only the on or off state: -3 is color 3 on a layer that is off.
    shown.setColorIndex(static_cast<Adesk::UInt16>(color < 0 ? -color : color));
    layer.setColor(shown);
    layer.setIsOff(color < 0);
    layer.setIsLocked((flags & kDxfLayerLocked) != 0);
    layer.setVPDFLT((flags & kDxfLayerFrozenInNewViewports) != 0);
    AcDbLinetypeTableRecord* linetype = HostSide::impl(drawing).linetypeByName(
        groupText(document, record, kDxfLayer.linetype).c_str());
    // A linetype the table lacks, or one addLinetypes passed over and the drawing does not know by
    // name, leaves the layer continuous.
    layer.setLinetypeObjectId(linetype ? linetype->objectId() : drawing.continuousLinetype());
    layer.setLineWeight(static_cast<AcDb::LineWeight>(
        groupInteger(document, record, kDxfLayer.lineweight, kDefaultLineweight)));
    layer.setIsPlottable(groupInteger(document, record, kDxfLayer.plot, 1) != 0);
    layer.setDescription(layerDescription(document, record).c_str());
}

// A layer an entity names that the table lacks is made as a plain one, as a
// reader of the file would show it.
AcDbObjectId addPlainLayer(AcDbDatabase& drawing, const std::string& name, DxfDrawingLinks& links) {
    AcDbLayerTable* table = nullptr;
    if (drawing.getLayerTable(table, AcDb::kForWrite) != Acad::eOk) {
        // A null id makes LayersMet::idOf fall back to layer 0.
        return AcDbObjectId::kNull;
    }
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name.c_str());
    AcCmColor white;
    white.setColorIndex(kDefaultColor);
    layer->setColor(white);
    AcDbObjectId id;
    if (table->add(id, layer) == Acad::eOk) {
        layer->close();
        // kDxfNoGroup stands where addLayers puts the index of the record, since this layer has no
        // record in the file.
        links.layers.push_back(DxfLayerLink{id, kDxfNoGroup, name});
    } else {
        delete layer;
    }
    table->close();
    return id;
}

void addLayers(AcDbDatabase& drawing, const DxfReadDocument& document, const DxfTablesRead& tables,
               DxfDrawingLinks& links) {
    std::vector<std::pair<AcDbLayerTableRecord*, bool>> frozen;
    AcDbLayerTable* table = nullptr;
    drawing.getLayerTable(table, AcDb::kForWrite);
    for (const auto& read : tables.layers) {
        const DxfObject& record = read.second;
        std::string name = document.hostText(document.name(record));
        AcDbLayerTableRecord* layer = HostSide::impl(drawing).layerByName(name.c_str());
        bool added = !layer;
        // A layer the drawing already has, its own or one from an earlier record of that name, is
        // opened and given this record's properties instead of being added again. Either way the
        // layer is open for writing below, and the record gets a link of its own.
        if (added) {
            layer = new AcDbLayerTableRecord;
            layer->setName(name.c_str());
            if (table->add(layer) != Acad::eOk) {
                delete layer;
                continue;
            }
        } else {
            HostSide::open(*layer, AcDb::kForWrite);
        }
        setLayerProperties(drawing, *layer, document, record);
        layer->close();
        links.layers.push_back(DxfLayerLink{layer->objectId(), read.first, name});
        // Only noted here; freezing waits until the loop is done and the current layer is set.
        frozen.emplace_back(
            layer, (groupInteger(document, record, kDxfLayer.flags, 0) & kDxfLayerFrozen) != 0);
    }
    table->close();
    // The current layer is set before any layer is frozen, which it may not be.
    AcDbLayerTableRecord* current =
        HostSide::impl(drawing).layerByName(document.hostText(tables.currentLayer).c_str());
    // If the file names no layer the drawing has, the drawing keeps the current layer it came
    // with, and that one is then spared from freezing below.
    if (current) {
        drawing.setClayer(current->objectId());
    }
    for (const auto& layer : frozen) {
        // A current layer the file marks as frozen stays thawed.
        if (layer.second && layer.first->objectId() != drawing.clayer()) {
            HostSide::open(*layer.first, AcDb::kForWrite);
            layer.first->setIsFrozen(true);
            layer.first->close();
        }
    }
}

} // namespace

// The layer of each entity, the ones named before remembered by the name's bytes in
// the file: a drawing's entities name a few layers many times over.
class DrawingFromDxf::LayersMet {
public:
    // Gives a layer for every entity: one met before, one in the drawing, a new plain one, or
    // layer 0 as the last resort.
    AcDbObjectId idOf(AcDbDatabase& drawing, const DxfReadDocument& document,
                      const DxfObject& object, DxfDrawingLinks& links) {
        const DxfGroup* group =
            object.layerGroup == kDxfNoGroup ? nullptr : &document.groups()[object.layerGroup];
        const char* text = group ? group->text : "";
        const size_t size = group ? group->size : 0;
        // Raw bytes are compared, so a hit needs neither the conversion to host text nor a lookup
        // in the drawing. Two spellings of a name get an entry each.
        for (const auto& met : m_met) {
            if (met.first.size() == size && memcmp(met.first.data(), text, size) == 0) {
                return met.second;
            }
        }
        const std::string raw(text, size);
        const HostSide::DatabaseImpl& impl = HostSide::impl(drawing);
        std::string name = document.hostText(raw);
        AcDbLayerTableRecord* layer = impl.layerByName(name.c_str());
        AcDbObjectId id = layer ? layer->objectId() : addPlainLayer(drawing, name, links);
        if (id.isNull()) {
            // Relies on the drawing having a layer 0.
            id = impl.layerByName("0")->objectId();
        }
        // The first 16 names stay for good; later ones are looked up anew for each entity. That
        // keeps the search short in a file with many layers.
        if (m_met.size() < kRemembered) {
            m_met.emplace_back(raw, id);
        }
        return id;
    }

private:
    static const size_t kRemembered = 16;
    std::vector<std::pair<std::string, AcDbObjectId>> m_met;
};

namespace {
// The handle of the entity a leader's group 340 names; 0 for none, and for a
// value that is no handle, which names nothing the host could find.
unsigned long long annotationHandle(const DxfReadDocument& document, const DxfObject& leader) {
    return dxfReferenceAt(document, document.findGroup(leader, 340));
}

// Copies the look as it is right after reading, so later changes to the entity do not reach the
// link.
DxfEntityLink lookAsRead(uint32_t object, const HostSide::EntityData& data) {
    return DxfEntityLink{object, data.layer, data.colorIndex, data.linetype, data.lineWeight};
}

// Pairs each record with its index in the document's objects, which the layer links hold on to.
std::vector<std::pair<uint32_t, DxfObject>> recordsOf(const DxfReadDocument& document,
                                                      const char* type) {
    std::vector<std::pair<uint32_t, DxfObject>> records;
    for (uint32_t i : document.tableRecords(type)) {
        records.emplace_back(i, document.objects()[i]);
    }
    return records;
}

// Compares where the records lie and how many groups they span, not what the groups say: a value
// changed in place goes unnoticed.
bool sameRecords(const std::vector<std::pair<uint32_t, DxfObject>>& a,
                 const std::vector<std::pair<uint32_t, DxfObject>>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && x.second.firstGroup == y.second.firstGroup &&
                      x.second.groupCount == y.second.groupCount;
           });
}
} // namespace

DxfTablesRead dxfTablesOf(const DxfReadDocument& document) {
    // Every record of the type, wherever the file put it: in a table without its
    // head or in another table too.
    return DxfTablesRead{recordsOf(document, "LTYPE"), recordsOf(document, "LAYER"),
                         document.headerText("$CLAYER")};
}

bool dxfSameTables(const DxfTablesRead& a, const DxfTablesRead& b) {
    return sameRecords(a.linetypes, b.linetypes) && sameRecords(a.layers, b.layers) &&
           a.currentLayer == b.currentLayer;
}

// The document is held by reference and must outlive the calls to addEntity. Linetypes are added
// before the layers that refer to them.
DrawingFromDxf::DrawingFromDxf(const DxfReadDocument& document, const DxfTablesRead& tables)
    : m_document(document), m_drawing(HostSide::newDatabase()), m_layers(new LayersMet) {
    addLinetypes(*m_drawing, document, tables);
    addLayers(*m_drawing, document, tables, m_links);
    HostSide::DatabaseImpl& impl = HostSide::impl(*m_drawing);
    // Left open on purpose: addEntity appends to it, and finish or the destructor closes it.
    HostSide::open(*impl.modelSpace, AcDb::kForWrite);
    // Entities the new drawing already holds come before those of the file, so the entity of link
    // n is at m_first + n.
    m_first = HostSide::contents(*impl.modelSpace).entities.size();
}

DrawingFromDxf::~DrawingFromDxf() {
    // Empty once finish has given the drawing away, with its model space already closed; otherwise
    // the reading was given up midway.
    if (m_drawing) {
        HostSide::impl(*m_drawing).modelSpace->close();
    }
}

// Takes the number of objects in the section, which may be more than are placed, since addEntity
// skips some.
void DrawingFromDxf::reserve(uint32_t entities) {
    auto& placed = HostSide::contents(*HostSide::impl(*m_drawing).modelSpace).entities;
    placed.reserve(placed.size() + entities);
    m_links.entities.reserve(entities);
}

// The index is the object's place in the document's objects; finish uses it to find the entity's
// handles again.
void DrawingFromDxf::addEntity(uint32_t index, const DxfObject& object) {
    if (m_document.inPaperSpace(object) || m_document.isPartOfPrevious(object)) {
        return;
    }
    HostSide::DatabaseImpl& impl = HostSide::impl(*m_drawing);
    AcDbEntity* entity = entityFromDxf(m_document, object, impl);
    HostSide::EntityData& data = HostSide::data(*entity);
    data.layer = m_layers->idOf(*m_drawing, m_document, object, m_links);
    AcDbObjectId id;
    // A refused entity gets no link. Links and placed entities must grow in step, or finish would
    // give handles to the wrong entities.
    if (impl.modelSpace->appendAcDbEntity(id, entity) != Acad::eOk) {
        delete entity;
        return;
    }
    const size_t link = m_links.entities.size();
    m_links.entities.push_back(lookAsRead(index, data));
    // Its handle has to wait for finish, which knows where the file's own handles end.
    if (data.handle.empty()) {
        m_unhandled.push_back(link);
    }
    if (entity->isKindOf(AcDbLeader::desc())) {
        const unsigned long long annotation = annotationHandle(m_document, object);
        if (annotation != 0) {
            // Keeps the number of the link, not a pointer, together with the handle to look for.
            m_leaders.emplace_back(link, annotation);
        }
    }
    entity->close();
}

// The document must be the one given to the constructor, because the links hold indices into its
// objects. Afterwards this object is used up: its links and its drawing have moved on.
std::unique_ptr<AcDbDatabase> DrawingFromDxf::finish(std::unique_ptr<DxfReadDocument> document,
                                                     const std::string& path) {
    HostSide::DatabaseImpl& impl = HostSide::impl(*m_drawing);
    const std::vector<AcDbEntity*>& placed = HostSide::contents(*impl.modelSpace).entities;
    auto entityOf = [&](size_t link) -> AcDbEntity& { return *placed[m_first + link]; };
    // The handle each entity has in the document: the one the reader gave it, else
    // its own, else (one the reader gave none) the drawing's next.
    if (document->handlesGiven()) {
        for (size_t link = 0; link < m_links.entities.size(); ++link) {
            // 0 means the reader gave this entity none, and the handle it has stays.
            const unsigned long long given = document->givenHandle(m_links.entities[link].object);
            if (given != 0) {
                HostSide::data(entityOf(link)).handle = dxfHexHandle(given);
            }
        }
    }
    // Must be set before the loop below draws from it; the drawing goes on counting from where
    // that loop ends.
    impl.nextHandle = dxfFirstHandleAfterFile(*document);
    for (size_t link : m_unhandled) {
        std::string& handle = HostSide::data(entityOf(link)).handle;
        // Asked again because the loop over the given handles may have filled it since addEntity
        // noted it.
        if (handle.empty()) {
            handle = dxfHexHandle(impl.nextHandle++);
        }
    }
    // A leader names its annotation by handle; the entity may come after it. Of two
    // entities of one handle the reader gave the later a new one, so a leader finds
    // the first, as it named it.
    if (!m_leaders.empty()) {
        std::vector<unsigned long long> wanted;
        for (const auto& leader : m_leaders) {
            wanted.push_back(leader.second);
        }
        // Sorted for the binary search below, so that only entities some leader asks for are
        // collected, not every entity of the drawing.
        std::sort(wanted.begin(), wanted.end());
        std::vector<std::pair<unsigned long long, AcDbObjectId>> annotations;
        for (size_t link = 0; link < m_links.entities.size(); ++link) {
            // The handle is taken from the document, as the leader's reference was, not from the
            // entity.
            const unsigned long long handle =
                document->handle(document->objects()[m_links.entities[link].object]);
            if (handle != 0 && std::binary_search(wanted.begin(), wanted.end(), handle)) {
                annotations.emplace_back(handle, entityOf(link).objectId());
            }
        }
        std::stable_sort(annotations.begin(), annotations.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& leader : m_leaders) {
            auto after = std::upper_bound(
                annotations.begin(), annotations.end(), leader.second,
                [](unsigned long long handle, const auto& entry) { return handle < entry.first; });
            // The entry before the bound is the only candidate. With handles 1A, 2F and 40, a
            // leader naming 2F gets the bound 40 and finds 2F before it; one naming 30 gets the
            // same bound, but 2F differs, so it is left without an annotation.
            if (after != annotations.begin() && (after - 1)->first == leader.second) {
                HostSide::data(entityOf(leader.first)).annotation = (after - 1)->second;
            }
        }
    }
    impl.modelSpace->close();
    impl.path = path;
    impl.openedFrom = path;
    // The drawing owns the document from here on; neither document nor m_links may be used after
    // this line.
    impl.kept.reset(new KeptDxfDocument(std::move(document), std::move(m_links)));
    // A drawing read from a file is as the file holds it: its undo starts there.
    markDrawingUnchanged(*m_drawing);
    // Leaves m_drawing empty, which tells the destructor not to close the model space again.
    return std::move(m_drawing);
}

std::unique_ptr<AcDbDatabase> drawingFromDxf(std::unique_ptr<DxfReadDocument> document,
                                             const std::string& path) {
    // The drawing refers to the document while it is filled, so ownership passes on only with the
    // call of finish.
    DrawingFromDxf drawing(*document, dxfTablesOf(*document));
    const DxfObjectRange entities = document->entities();
    drawing.reserve(entities.count);
    // File order matters: whether an object is a part of the previous one is judged by its place,
    // and the links follow the same order.
    for (uint32_t i = entities.first; i < entities.first + entities.count; ++i) {
        drawing.addEntity(i, document->objects()[i]);
    }
    return drawing.finish(std::move(document), path);
}
