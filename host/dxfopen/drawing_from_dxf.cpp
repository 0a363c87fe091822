#include "dxfopen/drawing_from_dxf.h"
#include "dxfcodes/dxf_record_codes.h"
#include "drawing/database_impl.h"
#include "drawing/layer_names.h"
#include "drawing/host_side.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfopen/dxf_values.h"
#include "dxfopen/entity_from_dxf.h"
#include "dxfopen/kept_dxf_document.h"
#include "dxfread/dxf_group_codes.h"

#include <algorithm>
#include <stdlib.h>
#include <string.h>
#include <vector>
#include <windows.h>

namespace {
const int kDefaultColor = 7;
const int kDefaultLineweight = -3;

// Every record of the type, wherever the file put it: in a table without its head
// or in another table too.
template <class Visit>
void forEachRecord(const DxfReadDocument& document, const char* type, Visit visit) {
    for (uint32_t i : document.tableRecords(type)) {
        visit(document.objects()[i]);
    }
}

bool isPseudoLinetype(const std::string& name) {
    return lstrcmpiA(name.c_str(), "BYBLOCK") == 0 || lstrcmpiA(name.c_str(), "BYLAYER") == 0 ||
           lstrcmpiA(name.c_str(), ACDB_CONTINUOUS_LINETYPE) == 0;
}

void addLinetypes(AcDbDatabase& drawing, const DxfReadDocument& document) {
    HostSide::DatabaseImpl& impl = HostSide::impl(drawing);
    HostSide::open(*impl.linetypes, AcDb::kForWrite);
    forEachRecord(document, "LTYPE", [&](const DxfObject& record) {
        std::string name = document.hostText(document.name(record));
        if (isPseudoLinetype(name)) {
            return;
        }
        auto* linetype = new AcDbLinetypeTableRecord;
        linetype->setName(name.c_str());
        linetype->setComments(groupText(document, record, kDxfLinetype.description).c_str());
        std::vector<double> dashes;
        uint32_t end = record.firstGroup + record.groupCount;
        for (uint32_t i = record.firstGroup; i < end; ++i) {
            if (document.groups()[i].code == kDxfLinetype.dashLength) {
                dashes.push_back(numberAt(document, i));
            }
        }
        HostSide::setPattern(*linetype, dashes.data(), static_cast<int>(dashes.size()));
        if (!impl.addLinetype(linetype)) {
            delete linetype;
        }
    });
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
            inApp = strcmp(groups[i].text, kDxfLayerDescriptionApp) == 0;
        } else if (inApp && code == kDxfLayerDescription.string &&
                   ++strings == kDxfLayerDescription.descriptionString) {
            return document.hostText(i);
        }
    }
    return std::string();
}

void setLayerProperties(AcDbDatabase& drawing, AcDbLayerTableRecord& layer,
                        const DxfReadDocument& document, const DxfObject& record) {
    int color = groupInteger(document, record, kDxfLayer.color, kDefaultColor);
    int flags = groupInteger(document, record, kDxfLayer.flags, 0);
    AcCmColor shown;
    shown.setColorIndex(static_cast<Adesk::UInt16>(color < 0 ? -color : color));
    layer.setColor(shown);
    layer.setIsOff(color < 0);
    layer.setIsLocked((flags & kDxfLayerLocked) != 0);
    layer.setVPDFLT((flags & kDxfLayerFrozenInNewViewports) != 0);
    AcDbLinetypeTableRecord* linetype = HostSide::impl(drawing).linetypeByName(
        groupText(document, record, kDxfLayer.linetype).c_str());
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
        links.layers.push_back(DxfLayerLink{id, kDxfNoGroup, name});
    } else {
        delete layer;
    }
    table->close();
    return id;
}

void addLayers(AcDbDatabase& drawing, const DxfReadDocument& document, DxfDrawingLinks& links) {
    std::vector<std::pair<AcDbLayerTableRecord*, bool>> frozen;
    AcDbLayerTable* table = nullptr;
    drawing.getLayerTable(table, AcDb::kForWrite);
    forEachRecord(document, "LAYER", [&](const DxfObject& record) {
        std::string name = document.hostText(document.name(record));
        AcDbLayerTableRecord* layer = HostSide::impl(drawing).layerByName(name.c_str());
        bool added = !layer;
        if (added) {
            layer = new AcDbLayerTableRecord;
            layer->setName(name.c_str());
            if (table->add(layer) != Acad::eOk) {
                delete layer;
                return;
            }
        } else {
            HostSide::open(*layer, AcDb::kForWrite);
        }
        setLayerProperties(drawing, *layer, document, record);
        layer->close();
        links.layers.push_back(
            DxfLayerLink{layer->objectId(), uint32_t(&record - &document.objects()[0]), name});
        frozen.emplace_back(
            layer, (groupInteger(document, record, kDxfLayer.flags, 0) & kDxfLayerFrozen) != 0);
    });
    table->close();
    // The current layer is set before any layer is frozen, which it may not be.
    AcDbLayerTableRecord* current = HostSide::impl(drawing).layerByName(
        document.hostText(document.headerText("$CLAYER")).c_str());
    if (current) {
        drawing.setClayer(current->objectId());
    }
    for (const auto& layer : frozen) {
        if (layer.second && layer.first->objectId() != drawing.clayer()) {
            HostSide::open(*layer.first, AcDb::kForWrite);
            layer.first->setIsFrozen(true);
            layer.first->close();
        }
    }
}

// The layer of each entity, the ones named before remembered by the name's bytes in
// the file: a drawing's entities name a few layers many times over.
class LayersMet {
public:
    AcDbObjectId idOf(AcDbDatabase& drawing, const DxfReadDocument& document,
                      const DxfObject& object, DxfDrawingLinks& links) {
        const DxfGroup* group =
            object.layerGroup == kDxfNoGroup ? nullptr : &document.groups()[object.layerGroup];
        const char* text = group ? group->text : "";
        const size_t size = group ? group->size : 0;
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
            id = impl.layerByName("0")->objectId();
        }
        if (m_met.size() < kRemembered) {
            m_met.emplace_back(raw, id);
        }
        return id;
    }

private:
    static const size_t kRemembered = 16;
    std::vector<std::pair<std::string, AcDbObjectId>> m_met;
};

// The handle of the entity a leader's group 340 names; 0 for none, and for a
// value that is no handle, which names nothing the host could find.
unsigned long long annotationHandle(const DxfReadDocument& document, const DxfObject& leader) {
    return dxfReferenceAt(document, document.findGroup(leader, 340));
}

// The handles the leaders of the range name, sorted: the only ones whose entities
// must be found by handle.
std::vector<unsigned long long> annotationHandles(const DxfReadDocument& document,
                                                  DxfObjectRange entities) {
    std::vector<unsigned long long> handles;
    for (uint32_t i = entities.first; i < entities.first + entities.count; ++i) {
        const DxfObject& object = document.objects()[i];
        if (strcmp(document.type(object), "LEADER") == 0) {
            const unsigned long long handle = annotationHandle(document, object);
            if (handle != 0) {
                handles.push_back(handle);
            }
        }
    }
    std::sort(handles.begin(), handles.end());
    return handles;
}

DxfEntityLink lookAsRead(uint32_t object, const HostSide::EntityData& data) {
    return DxfEntityLink{object, data.layer, data.colorIndex, data.linetype, data.lineWeight};
}

void addEntities(AcDbDatabase& drawing, const DxfReadDocument& document, DxfDrawingLinks& links) {
    HostSide::DatabaseImpl& impl = HostSide::impl(drawing);
    HostSide::open(*impl.modelSpace, AcDb::kForWrite);
    DxfObjectRange entities = document.entities();
    HostSide::contents(*impl.modelSpace)
        .entities.reserve(HostSide::contents(*impl.modelSpace).entities.size() + entities.count);
    // A leader names its annotation by handle; the entity may come after it.
    const std::vector<unsigned long long> wanted = annotationHandles(document, entities);
    std::vector<std::pair<unsigned long long, AcDbObjectId>> annotations;
    std::vector<std::pair<AcDbEntity*, unsigned long long>> leaders;
    LayersMet layers;
    for (uint32_t i = entities.first; i < entities.first + entities.count; ++i) {
        const DxfObject& object = document.objects()[i];
        if (document.inPaperSpace(object) || document.isPartOfPrevious(object)) {
            continue;
        }
        AcDbEntity* entity = entityFromDxf(document, object, impl);
        HostSide::data(*entity).layer = layers.idOf(drawing, document, object, links);
        AcDbObjectId id;
        if (impl.modelSpace->appendAcDbEntity(id, entity) != Acad::eOk) {
            delete entity;
            continue;
        }
        links.entities.push_back(lookAsRead(i, HostSide::data(*entity)));
        const unsigned long long handle = document.handle(object);
        if (handle != 0 && std::binary_search(wanted.begin(), wanted.end(), handle)) {
            annotations.emplace_back(handle, id);
        }
        if (entity->isKindOf(AcDbLeader::desc())) {
            const unsigned long long annotation = annotationHandle(document, object);
            if (annotation != 0) {
                leaders.emplace_back(entity, annotation);
            }
        }
        entity->close();
    }
    // The reader gave the later of two entities of one handle a new one, so a
    // leader finds the first, as it named it; the stable order keeps that so.
    std::stable_sort(annotations.begin(), annotations.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& leader : leaders) {
        auto after = std::upper_bound(
            annotations.begin(), annotations.end(), leader.second,
            [](unsigned long long handle, const auto& entry) { return handle < entry.first; });
        if (after != annotations.begin() && (after - 1)->first == leader.second) {
            HostSide::data(*leader.first).annotation = (after - 1)->second;
        }
    }
    impl.modelSpace->close();
}

} // namespace

std::unique_ptr<AcDbDatabase> drawingFromDxf(std::unique_ptr<DxfReadDocument> document,
                                             const std::string& path) {
    std::unique_ptr<AcDbDatabase> drawing = HostSide::newDatabase();
    DxfDrawingLinks links;
    addLinetypes(*drawing, *document);
    addLayers(*drawing, *document, links);
    HostSide::DatabaseImpl& impl = HostSide::impl(*drawing);
    impl.nextHandle = dxfFirstHandleAfterFile(*document);
    addEntities(*drawing, *document, links);
    impl.path = path;
    impl.openedFrom = path;
    impl.kept.reset(new KeptDxfDocument(std::move(document), std::move(links)));
    impl.modified = false;
    return drawing;
}
