#include "dxfopen/drawing_from_dxf.h"
#include "drawing/database_impl.h"
#include "drawing/layer_names.h"
#include "drawing/host_side.h"
#include "drawing/lineweights.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfopen/dxf_values.h"
#include "dxfopen/entity_from_dxf.h"
#include "dxfopen/kept_dxf_document.h"

#include <stdlib.h>
#include <string.h>
#include <unordered_map>
#include <vector>
#include <windows.h>

namespace {
const int kLayerFrozen = 1;
const int kLayerFrozenInNewViewports = 2;
const int kLayerLocked = 4;
const int kDefaultColor = 7;
const int kDefaultLineweight = -3;
const char kLayerDescriptionApp[] = "AcAecLayerStandard";

template <class Visit>
void forEachRecord(const DxfReadDocument& document, const char* table, Visit visit) {
    const DxfTable* found = document.table(table);
    if (!found) {
        return;
    }
    for (uint32_t i = found->firstRecord; i < found->firstRecord + found->recordCount; ++i) {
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
        linetype->setComments(groupText(document, record, 3).c_str());
        std::vector<double> dashes;
        uint32_t end = record.firstGroup + record.groupCount;
        for (uint32_t i = record.firstGroup; i < end; ++i) {
            if (document.groups()[i].code == 49) {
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

// The description the layer's extended data of kLayerDescriptionApp holds: its
// second string.
std::string layerDescription(const DxfReadDocument& document, const DxfObject& record) {
    const DxfGroupStore& groups = document.groups();
    uint32_t end = record.firstGroup + record.groupCount;
    bool inApp = false;
    int strings = 0;
    for (uint32_t i = record.firstGroup; i < end; ++i) {
        int code = groups[i].code;
        if (code == 1001) {
            inApp = strcmp(groups[i].text, kLayerDescriptionApp) == 0;
        } else if (inApp && code == 1000 && ++strings == 2) {
            return document.hostText(i);
        }
    }
    return std::string();
}

void setLayerProperties(AcDbDatabase& drawing, AcDbLayerTableRecord& layer,
                        const DxfReadDocument& document, const DxfObject& record) {
    int color = groupInteger(document, record, 62, kDefaultColor);
    int flags = groupInteger(document, record, 70, 0);
    AcCmColor shown;
    shown.setColorIndex(static_cast<Adesk::UInt16>(color < 0 ? -color : color));
    layer.setColor(shown);
    layer.setIsOff(color < 0);
    layer.setIsLocked((flags & kLayerLocked) != 0);
    layer.setVPDFLT((flags & kLayerFrozenInNewViewports) != 0);
    AcDbLinetypeTableRecord* linetype =
        HostSide::impl(drawing).linetypeByName(groupText(document, record, 6).c_str());
    layer.setLinetypeObjectId(linetype ? linetype->objectId() : drawing.continuousLinetype());
    layer.setLineWeight(
        static_cast<AcDb::LineWeight>(groupInteger(document, record, 370, kDefaultLineweight)));
    layer.setIsPlottable(groupInteger(document, record, 290, 1) != 0);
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
        frozen.emplace_back(layer, (groupInteger(document, record, 70, 0) & kLayerFrozen) != 0);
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

// The entity's own colour, linetype and lineweight; what the drawing cannot show
// (a linetype it lacks, a weight that is none) is left by layer.
void takeLook(const HostSide::DatabaseImpl& impl, const DxfReadDocument& document,
              const DxfObject& object, AcDbEntity::Data& data) {
    const int color = groupInteger(document, object, 62, 256);
    if (color >= 0 && color <= 256) {
        data.colorIndex = Adesk::UInt16(color);
    }
    const std::string linetype = groupText(document, object, 6);
    if (lstrcmpiA(linetype.c_str(), "BYBLOCK") == 0) {
        data.linetype = "ByBlock";
    } else if (!linetype.empty() && lstrcmpiA(linetype.c_str(), "BYLAYER") != 0) {
        const AcDbLinetypeTableRecord* record = impl.linetypeByName(linetype.c_str());
        const char* name = nullptr;
        if (record && record->getName(name) == Acad::eOk && name) {
            data.linetype = name;
        }
    }
    const int weight = groupInteger(document, object, 370, AcDb::kLnWtByLayer);
    if (weight == AcDb::kLnWtByLayer || weight == AcDb::kLnWtByBlock || isLayerLineWeight(weight)) {
        data.lineWeight = AcDb::LineWeight(weight);
    }
}

DxfEntityLink lookAsRead(uint32_t object, const AcDbEntity::Data& data) {
    return DxfEntityLink{object, data.layer, data.colorIndex, data.linetype, data.lineWeight};
}

void addEntities(AcDbDatabase& drawing, const DxfReadDocument& document, DxfDrawingLinks& links) {
    HostSide::DatabaseImpl& impl = HostSide::impl(drawing);
    HostSide::open(*impl.modelSpace, AcDb::kForWrite);
    DxfObjectRange entities = document.entities();
    // A leader names its annotation by handle; the entity may come after it.
    std::unordered_map<unsigned long long, AcDbObjectId> byHandle;
    std::vector<std::pair<AcDbEntity*, unsigned long long>> leaders;
    for (uint32_t i = entities.first; i < entities.first + entities.count; ++i) {
        const DxfObject& object = document.objects()[i];
        if (document.inPaperSpace(object) || document.isPartOfPrevious(object)) {
            continue;
        }
        std::string layerName = document.hostText(document.layer(object));
        AcDbLayerTableRecord* layer = impl.layerByName(layerName.c_str());
        AcDbObjectId layerId = layer ? layer->objectId() : addPlainLayer(drawing, layerName, links);
        AcDbEntity* entity = entityFromDxf(document, object);
        entity->hostData()->layer = layerId.isNull() ? impl.layerByName("0")->objectId() : layerId;
        takeLook(impl, document, object, *entity->hostData());
        AcDbObjectId id;
        if (impl.modelSpace->appendAcDbEntity(id, entity) != Acad::eOk) {
            delete entity;
            continue;
        }
        links.entities.push_back(lookAsRead(i, *entity->hostData()));
        byHandle[document.handle(object)] = id;
        if (entity->isKindOf(AcDbLeader::desc())) {
            const std::string annotation = groupText(document, object, 340);
            if (!annotation.empty()) {
                leaders.emplace_back(entity, strtoull(annotation.c_str(), nullptr, 16));
            }
        }
        entity->close();
    }
    for (const auto& leader : leaders) {
        auto found = byHandle.find(leader.second);
        if (found != byHandle.end() && leader.second != 0) {
            leader.first->hostData()->annotation = found->second;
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
    addEntities(*drawing, *document, links);
    HostSide::DatabaseImpl& impl = HostSide::impl(*drawing);
    // The host's own handles come after every handle of the file.
    impl.nextHandle = dxfHighestHandle(*document) + 1;
    impl.path = path;
    impl.openedFrom = path;
    impl.kept.reset(new KeptDxfDocument(std::move(document), std::move(links)));
    impl.modified = false;
    return drawing;
}
