#include "dxfopen/dxf_write_back.h"
#include "drawing/database_impl.h"
#include "drawing/record_info.h"
#include "dxf/dxf_entities.h"
#include "dxf/dxf_entity_walk.h"
#include "dxf/dxf_objects.h"
#include "dxf/dxf_tables.h"
#include "dxfopen/dxf_r12_classes.h"
#include "dxfopen/dxf_text_encoding.h"

#include <stdlib.h>
#include <string.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <windows.h>

namespace {
const int kFirstExtendedData = 1000;
const char kModelSpace[] = "*Model_Space";
// The releases before 2000 have no owners, subclasses or objects section; what
// they hold cannot be written into a file of release 2000 as it stands.
const char kFirstWrittenRelease[] = "AC1015";
// The host writes handles of 32 bits; a file whose own ones come near that keeps
// its guard rather than wrap around.
const unsigned long long kHighestFileHandle = 0x7FFFFFFFull;

bool sameName(const std::string& a, const char* b) {
    return lstrcmpiA(a.c_str(), b) == 0;
}

std::string upper(std::string text) {
    CharUpperBuffA(&text[0], DWORD(text.size()));
    return text;
}

unsigned long long hexValue(const char* text) {
    return strtoull(text, nullptr, 16);
}

unsigned long long highestHandle(const DxfReadDocument& document) {
    unsigned long long highest = 0;
    for (const DxfObject& object : document.objects()) {
        unsigned long long handle = document.handle(object);
        highest = handle > highest ? handle : highest;
    }
    return highest;
}

// The handle of the model space's block record, 0 when the file has none.
unsigned long long modelSpaceRecord(const DxfReadDocument& document) {
    const DxfTable* records = document.table("BLOCK_RECORD");
    if (!records) {
        return 0;
    }
    for (uint32_t i = records->firstRecord; i < records->firstRecord + records->recordCount; ++i) {
        if (sameName(document.name(document.objects()[i]), kModelSpace)) {
            return document.handle(document.objects()[i]);
        }
    }
    return 0;
}

// A release 12 file names the layouts' blocks $Model_Space and $Paper_Space.
const char kPaperSpace[] = "*Paper_Space";
bool isModelSpaceBlock(const std::string& name) {
    return sameName(name, kModelSpace) || sameName(name, "$Model_Space");
}
bool isPaperSpaceBlock(const std::string& name) {
    return sameName(name, kPaperSpace) || sameName(name, "$Paper_Space");
}
std::string blockNameOf2000(const std::string& name) {
    return isModelSpaceBlock(name) ? kModelSpace : isPaperSpaceBlock(name) ? kPaperSpace : name;
}

bool isUpgraded(const DxfReadDocument& document) {
    return document.headerText("$ACADVER").compare(kFirstWrittenRelease) < 0;
}

int flagsOf(const DxfReadDocument& document, const DxfObject& object) {
    uint32_t group = document.findGroup(object, 70);
    return group == kDxfNoGroup ? 0 : atoi(document.groups()[group].text);
}

// Whether a release 12 file can be written as one of release 2000: every record
// and entity has a handle and is of a kind whose classes are known, and the file
// has the blocks of model and paper space.
bool upgradable(const DxfReadDocument& document) {
    for (const DxfTable& table : document.tables()) {
        for (uint32_t i = table.firstRecord; i < table.firstRecord + table.recordCount; ++i) {
            const DxfObject& record = document.objects()[i];
            if (!document.handle(record) || !dxfR12RecordClass(document.type(record))) {
                return false;
            }
        }
    }
    bool model = false, paper = false;
    std::vector<DxfSubclass> classes;
    auto known = [&](uint32_t first, uint32_t count) {
        for (uint32_t i = first; i < first + count; ++i) {
            const DxfObject& entity = document.objects()[i];
            if (!document.handle(entity) ||
                !dxfR12EntityClasses(document.type(entity), flagsOf(document, entity), classes)) {
                return false;
            }
        }
        return true;
    };
    for (const DxfBlock& block : document.blocks()) {
        const DxfObject& begin = document.objects()[block.blockObject];
        const std::string name = document.name(begin);
        model = model || isModelSpaceBlock(name);
        paper = paper || isPaperSpaceBlock(name);
        if (!document.handle(begin) || !document.handle(document.objects()[block.endObject]) ||
            !known(block.firstEntity, block.entityCount)) {
            return false;
        }
    }
    return model && paper && known(document.entities().first, document.entities().count);
}

// The highest number n of the file's blocks *D<n> and *X<n>, whose names the new
// blocks must not take.
int blockNumbersTaken(const DxfReadDocument& document) {
    int taken = 0;
    for (const DxfBlock& block : document.blocks()) {
        std::string name = document.name(document.objects()[block.blockObject]);
        if (name.size() < 3 || name[0] != '*' ||
            (toupper((unsigned char)name[1]) != 'D' && toupper((unsigned char)name[1]) != 'X')) {
            continue;
        }
        char* end = nullptr;
        long number = strtol(name.c_str() + 2, &end, 10);
        if (*end == '\0' && number > taken && number < 0x7FFFFFFF) {
            taken = int(number);
        }
    }
    return taken;
}

// The entities the host drew into the drawing after it was read, as the host's
// writer takes them.
class NewEntities : public DxfDrawingSource {
public:
    NewEntities(const std::vector<AcDbEntity*>& entities, size_t first)
        : m_entities(entities), m_first(first) {}
    int layerCount() const override { return 0; }
    bool layerAt(int, HostLayerInfo&) const override { return false; }
    int linetypeCount() const override { return 0; }
    bool linetypeAt(int, HostLinetypeInfo&) const override { return false; }
    bool entityAt(int index, HostEntityInfo& entity) const override {
        size_t at = m_first + size_t(index);
        if (index < 0 || at >= m_entities.size()) {
            return false;
        }
        fillEntityInfo(*m_entities[at], &entity);
        return true;
    }
    std::string currentLayer() const override { return std::string(); }

private:
    const std::vector<AcDbEntity*>& m_entities;
    size_t m_first;
};

// A table of the file that gets records: its handle, and how many it has then.
struct GrownTable {
    const DxfTable* table = nullptr;
    int added = 0;
};

// A number group of a layer record: its code, and the value readers take when a
// record lacks it, so that a record is given the group only where the layer has
// another (kWrittenAlways: a group every record is given).
const int kWrittenAlways = -32768;
struct LayerNumber {
    int code;
    int missing;
    bool seen;
};

// The layer's value of a number group, its flags over the other bits as read.
int layerNumber(const HostLayerInfo& info, int code, int asRead) {
    switch (code) {
    case 70:
        return dxfLayerFlags(info, asRead);
    case 62:
        return dxfLayerColor(info);
    case 290:
        return info.plottable ? 1 : 0;
    default:
        return info.lineweight;
    }
}

// What of an entity's layer and look changed since it was read.
struct LookChange {
    const AcDbEntity::Data* data;
    bool layer;
    bool color;
    bool linetype;
    bool weight;
};

LookChange lookChange(const AcDbEntity& entity, const DxfEntityLink& link) {
    const AcDbEntity::Data& data = *entity.hostData();
    return LookChange{&data, data.layer != link.layerAsRead, data.colorIndex != link.colorAsRead,
                      data.linetype != link.linetypeAsRead,
                      data.lineWeight != link.lineWeightAsRead};
}

class WriteBack {
public:
    WriteBack(const DxfReadDocument& document, const DxfDrawingLinks& links,
              const AcDbDatabase& drawing, DxfSink& sink)
        : m_doc(document), m_groups(document.groups()), m_links(links), m_drawing(drawing),
          m_impl(*drawing.hostImpl()), m_encoding(document.decoder().codePage()),
          m_dxf(sink, &m_encoding), m_entities(m_impl.modelSpace->hostContents()->entities),
          m_newEntities(m_entities, links.entities.size()) {}

    bool write();

private:
    void plan();
    void planLayers();
    void planLinetypes();
    void planEntities();

    void raw(uint32_t group) {
        m_dxf.raw(m_groups[group].code, m_groups[group].text, m_groups[group].size);
    }
    void rawRange(uint32_t first, uint32_t end) {
        for (uint32_t i = first; i < end && !m_dxf.failed(); ++i) {
            raw(i);
        }
    }
    void writeSection(const DxfSection& section);
    void writeHeader(const DxfSection& section);
    void writeObject(uint32_t index);
    void writeTableHead(const DxfObject& object, int records);
    void writeAdditions(const DxfTable& table);
    void writeLayerBack(const DxfObject& record, const AcDbLayerTableRecord& layer);
    void writeCommon(const std::vector<uint32_t>& groups, const LookChange* change);
    void writeEntityBack(const DxfObject& object, const LookChange& change);
    // The release 12 file as one of release 2000 (dxf_r12_classes.h).
    void planUpgrade(unsigned& next);
    unsigned tableHandle(uint32_t tableObject) const;
    void writeUpgradedTableHead(const DxfTable& table, int records);
    void writeRecordHead(const DxfObject& record, unsigned owner);
    void writeUpgraded(const DxfObject& object, unsigned owner, const LookChange* change);
    void writeUpgradedObject(uint32_t index, const char* section);
    void writeBlockRecordTable();
    void writeNewBlocks();
    void writeNewEntities();
    std::string layerName(AcDbObjectId id) const;

    const DxfReadDocument& m_doc;
    const DxfGroupStore& m_groups;
    const DxfDrawingLinks& m_links;
    const AcDbDatabase& m_drawing;
    const AcDbDatabase::Impl& m_impl;
    DxfFileTextEncoding m_encoding;
    DxfStream m_dxf;
    const std::vector<AcDbEntity*>& m_entities;
    NewEntities m_newEntities;

    unsigned m_modelSpace = 0;
    int m_numbersTaken = 0;
    // A file of release 12, written as one of release 2000: the handles it lacks
    // (of its tables, the block records, the objects section), the record of each
    // block in file order, the entity that owns the parts after it.
    bool m_upgrade = false;
    std::unordered_map<uint32_t, unsigned> m_tableHandles;
    unsigned m_blockRecordTableHandle = 0;
    std::vector<unsigned> m_blockRecords;
    unsigned m_paperSpace = 0;
    DxfObjectHandles m_objectHandles = {};
    unsigned m_parent = 0;
    size_t m_block = 0;
    GrownTable m_layerTable, m_linetypeTable, m_appIdTable, m_blockRecordTable;
    // Layer records of the file by object index, with the drawing's layer.
    std::unordered_map<uint32_t, const AcDbLayerTableRecord*> m_layerOfRecord;
    // Entities whose layer or look changed, by object index: their place in model space.
    std::unordered_map<uint32_t, size_t> m_changedEntities;
    std::vector<const AcDbLayerTableRecord*> m_newLayers;
    std::vector<const AcDbLinetypeTableRecord*> m_newLinetypes;
    bool m_newAppId = false;
    unsigned m_plotStyle = 0;
    std::vector<unsigned> m_newEntityHandles;
    int m_newBlocks = 0;
    // The handles of what is added: layers, linetypes, the application, the block
    // records, then the blocks as they are written; m_seed one past the last.
    unsigned m_firstAdded = 0;
    unsigned m_firstBlockRecord = 0;
    unsigned m_firstRunning = 0;
    unsigned m_seed = 0;
};

std::string WriteBack::layerName(AcDbObjectId id) const {
    const AcDbLayerTableRecord* layer = m_impl.layerById(id);
    const char* name = nullptr;
    if (!layer || layer->getName(name) != Acad::eOk || !name) {
        return "0";
    }
    return name;
}

void WriteBack::planLayers() {
    std::unordered_map<const AcDbLayerTableRecord*, uint32_t> recordOfLayer;
    for (const DxfLayerLink& link : m_links.layers) {
        const AcDbLayerTableRecord* layer = m_impl.layerById(link.layer);
        if (layer && link.record != kDxfNoGroup) {
            recordOfLayer[layer] = link.record;
            m_layerOfRecord[link.record] = layer;
        }
    }
    for (const AcDbLayerTableRecord* layer : m_impl.table->hostIndex()->inOrder) {
        if (!recordOfLayer.count(layer)) {
            m_newLayers.push_back(layer);
        }
        m_newAppId = m_newAppId || layer->description()[0];
    }
    if (const DxfTable* table = m_doc.table("LAYER")) {
        for (uint32_t i = table->firstRecord; i < table->firstRecord + table->recordCount; ++i) {
            uint32_t style = m_doc.findGroup(m_doc.objects()[i], 390);
            if (style != kDxfNoGroup) {
                m_plotStyle = unsigned(hexValue(m_groups[style].text));
                break;
            }
        }
    }
    if (const DxfTable* apps = m_doc.table("APPID")) {
        for (uint32_t i = apps->firstRecord; i < apps->firstRecord + apps->recordCount; ++i) {
            if (sameName(m_doc.name(m_doc.objects()[i]), kDxfLayerDescriptionApp)) {
                m_newAppId = false;
            }
        }
    }
}

void WriteBack::planLinetypes() {
    std::unordered_set<std::string> inFile;
    if (const DxfTable* table = m_doc.table("LTYPE")) {
        for (uint32_t i = table->firstRecord; i < table->firstRecord + table->recordCount; ++i) {
            inFile.insert(upper(m_doc.hostText(m_doc.name(m_doc.objects()[i]))));
        }
    }
    for (const AcDbLinetypeTableRecord* linetype : m_impl.linetypes->hostIndex()->inOrder) {
        const char* name = nullptr;
        if (linetype->getName(name) == Acad::eOk && name && !inFile.count(upper(name))) {
            m_newLinetypes.push_back(linetype);
        }
    }
}

void WriteBack::planEntities() {
    for (size_t k = 0; k < m_links.entities.size() && k < m_entities.size(); ++k) {
        const DxfEntityLink& link = m_links.entities[k];
        const AcDbEntity::Data& data = *m_entities[k]->hostData();
        if (data.layer != link.layerAsRead || data.colorIndex != link.colorAsRead ||
            data.linetype != link.linetypeAsRead || data.lineWeight != link.lineWeightAsRead) {
            m_changedEntities[link.object] = k;
        }
    }
    // An entity the host drew keeps the handle it was given, so that the drawing
    // and the file agree; the handle is made now for one that has none yet.
    for (size_t k = m_links.entities.size(); k < m_entities.size(); ++k) {
        m_newEntityHandles.push_back(unsigned(hexValue(m_entities[k]->handle())));
    }
    for (EntityWalk walk(m_newEntities, m_numbersTaken); walk.next();) {
        m_newBlocks += !walk.entity().block.empty();
    }
}

void WriteBack::planUpgrade(unsigned& next) {
    for (const DxfTable& table : m_doc.tables()) {
        unsigned handle = unsigned(m_doc.handle(m_doc.objects()[table.tableObject]));
        m_tableHandles[table.tableObject] = handle ? handle : next++;
    }
    m_blockRecordTableHandle = next++;
    for (const DxfBlock& block : m_doc.blocks()) {
        const std::string name = m_doc.name(m_doc.objects()[block.blockObject]);
        unsigned record = next++;
        m_blockRecords.push_back(record);
        m_modelSpace = isModelSpaceBlock(name) ? record : m_modelSpace;
        m_paperSpace = isPaperSpaceBlock(name) ? record : m_paperSpace;
    }
    DxfObjectHandles& h = m_objectHandles;
    h.root = next++;
    h.groups = next++;
    h.layouts = next++;
    h.modelLayout = next++;
    h.paperLayout = next++;
    h.plotStyles = next++;
    h.normalPlotStyle = next++;
    h.modelSpaceRecord = m_modelSpace;
    h.paperSpaceRecord = m_paperSpace;
    m_plotStyle = h.normalPlotStyle;
}

unsigned WriteBack::tableHandle(uint32_t tableObject) const {
    auto found = m_tableHandles.find(tableObject);
    return found != m_tableHandles.end() ? found->second
                                         : unsigned(m_doc.handle(m_doc.objects()[tableObject]));
}

void WriteBack::writeUpgradedTableHead(const DxfTable& table, int records) {
    const DxfObject& object = m_doc.objects()[table.tableObject];
    m_dxf.text(0, "TABLE");
    const uint32_t name = m_doc.findGroup(object, 2);
    raw(name);
    m_dxf.handle(5, tableHandle(table.tableObject));
    m_dxf.text(330, "0");
    m_dxf.text(100, "AcDbSymbolTable");
    m_dxf.integer(70, records);
    if (strcmp(m_groups[name].text, "DIMSTYLE") == 0) {
        m_dxf.text(100, "AcDbDimStyleTable");
    }
}

void WriteBack::writeRecordHead(const DxfObject& record, unsigned owner) {
    raw(record.firstGroup);
    raw(record.handleGroup);
    m_dxf.handle(330, owner);
    m_dxf.text(100, "AcDbSymbolTableRecord");
    m_dxf.text(100, dxfR12RecordClass(m_doc.type(record)));
}

// An entity, a block's start or end of release 12 with the owner and classes of
// release 2000: the groups every entity has in AcDbEntity, the others in the class
// that holds their code, then the extended data.
void WriteBack::writeUpgraded(const DxfObject& object, unsigned owner, const LookChange* change) {
    const char* type = m_doc.type(object);
    const bool isBlock = strcmp(type, "BLOCK") == 0;
    std::vector<DxfSubclass> classes;
    if (isBlock) {
        classes = {{"AcDbBlockBegin", {kDxfOtherCodes}}};
    } else if (strcmp(type, "ENDBLK") == 0) {
        classes = {{"AcDbBlockEnd", {kDxfOtherCodes}}};
    } else {
        dxfR12EntityClasses(type, flagsOf(m_doc, object), classes);
    }
    const uint32_t end = object.firstGroup + object.groupCount;
    uint32_t extended = end;
    std::vector<uint32_t> common;
    std::vector<std::vector<uint32_t>> ofClass(classes.size());
    for (uint32_t i = object.firstGroup + 1; i < end; ++i) {
        const int code = m_groups[i].code;
        if (code >= kFirstExtendedData) {
            extended = i;
            break;
        }
        if (i == object.handleGroup) {
            continue;
        }
        if (isDxfCommonEntityCode(code)) {
            common.push_back(i);
            continue;
        }
        size_t taker = classes.size();
        for (size_t c = 0; c < classes.size(); ++c) {
            for (int named : classes[c].codes) {
                taker = named == code
                            ? c
                            : (named == kDxfOtherCodes && taker == classes.size() ? c : taker);
            }
        }
        if (taker < classes.size()) {
            ofClass[taker].push_back(i);
        }
    }
    raw(object.firstGroup);
    raw(object.handleGroup);
    m_dxf.handle(330, owner);
    m_dxf.text(100, "AcDbEntity");
    writeCommon(common, change);
    for (size_t c = 0; c < classes.size(); ++c) {
        m_dxf.text(100, classes[c].marker);
        for (uint32_t i : ofClass[c]) {
            const int code = m_groups[i].code;
            if (isBlock && (code == 2 || code == 3)) {
                m_dxf.text(code, blockNameOf2000(m_doc.hostText(i)));
            } else {
                raw(i);
            }
        }
    }
    rawRange(extended, end);
}

void WriteBack::writeUpgradedObject(uint32_t index, const char* section) {
    const DxfObject& object = m_doc.objects()[index];
    if (strcmp(section, "TABLES") == 0) {
        for (const DxfTable& table : m_doc.tables()) {
            if (index == table.tableObject) {
                int added = &table == m_layerTable.table      ? m_layerTable.added
                            : &table == m_linetypeTable.table ? m_linetypeTable.added
                            : &table == m_appIdTable.table    ? m_appIdTable.added
                                                              : 0;
                writeUpgradedTableHead(table, int(table.recordCount) + added);
                return;
            }
            if (index == table.endObject) {
                writeAdditions(table);
                rawRange(object.firstGroup, object.firstGroup + object.groupCount);
                return;
            }
            if (index >= table.firstRecord && index < table.firstRecord + table.recordCount) {
                auto layer = m_layerOfRecord.find(index);
                if (layer != m_layerOfRecord.end()) {
                    writeLayerBack(object, *layer->second);
                    return;
                }
                writeRecordHead(object, tableHandle(table.tableObject));
                for (uint32_t i = object.firstGroup + 1; i < object.firstGroup + object.groupCount;
                     ++i) {
                    if (i != object.handleGroup) {
                        raw(i);
                    }
                }
                return;
            }
        }
        rawRange(object.firstGroup, object.firstGroup + object.groupCount);
        return;
    }
    if (strcmp(section, "BLOCKS") != 0 && strcmp(section, "ENTITIES") != 0) {
        rawRange(object.firstGroup, object.firstGroup + object.groupCount);
        return;
    }
    unsigned owner = m_modelSpace;
    if (strcmp(section, "BLOCKS") == 0) {
        const std::vector<DxfBlock>& blocks = m_doc.blocks();
        while (m_block + 1 < blocks.size() && index > blocks[m_block].endObject) {
            ++m_block;
        }
        owner = m_blockRecords[m_block];
    } else if (m_doc.inPaperSpace(object)) {
        owner = m_paperSpace;
    }
    const bool part = m_doc.isPartOfPrevious(object);
    if (part) {
        owner = m_parent;
    } else {
        m_parent = unsigned(m_doc.handle(object));
    }
    auto entity = m_changedEntities.find(index);
    if (entity != m_changedEntities.end()) {
        LookChange change =
            lookChange(*m_entities[entity->second], m_links.entities[entity->second]);
        writeUpgraded(object, owner, &change);
    } else {
        writeUpgraded(object, owner, nullptr);
    }
}

void WriteBack::writeBlockRecordTable() {
    m_dxf.text(0, "TABLE");
    m_dxf.text(2, "BLOCK_RECORD");
    m_dxf.handle(5, m_blockRecordTableHandle);
    m_dxf.text(330, "0");
    m_dxf.text(100, "AcDbSymbolTable");
    m_dxf.integer(70, int(m_blockRecords.size()) + m_newBlocks);
    for (size_t k = 0; k < m_doc.blocks().size(); ++k) {
        const std::string name =
            m_doc.hostText(m_doc.name(m_doc.objects()[m_doc.blocks()[k].blockObject]));
        unsigned record = m_blockRecords[k];
        unsigned layout = record == m_modelSpace   ? m_objectHandles.modelLayout
                          : record == m_paperSpace ? m_objectHandles.paperLayout
                                                   : 0;
        writeBlockRecord(m_dxf, blockNameOf2000(name), record, m_blockRecordTableHandle, layout);
    }
    int k = 0;
    for (EntityWalk walk(m_newEntities, m_numbersTaken); walk.next();) {
        if (!walk.entity().block.empty()) {
            writeBlockRecord(m_dxf, walk.entity().block, m_firstBlockRecord + unsigned(k++),
                             m_blockRecordTableHandle, 0);
        }
    }
    m_dxf.text(0, "ENDTAB");
}

void WriteBack::plan() {
    m_upgrade = isUpgraded(m_doc);
    m_modelSpace = unsigned(modelSpaceRecord(m_doc));
    m_numbersTaken = blockNumbersTaken(m_doc);
    m_layerTable.table = m_doc.table("LAYER");
    m_linetypeTable.table = m_doc.table("LTYPE");
    m_appIdTable.table = m_doc.table("APPID");
    m_blockRecordTable.table = m_doc.table("BLOCK_RECORD");
    planLayers();
    planLinetypes();
    planEntities();
    unsigned long long first = highestHandle(m_doc) + 1;
    if (const DxfHeaderVariable* seed = m_doc.headerVariable("$HANDSEED")) {
        if (seed->groupCount > 1) {
            unsigned long long declared = hexValue(m_groups[seed->firstGroup + 1].text);
            first = declared > first && declared <= kHighestFileHandle ? declared : first;
        }
    }
    first = m_impl.nextHandle > first ? m_impl.nextHandle : first;
    unsigned next = unsigned(first);
    if (m_upgrade) {
        planUpgrade(next);
    }
    m_firstAdded = next;
    m_layerTable.added = int(m_newLayers.size());
    m_linetypeTable.added = int(m_newLinetypes.size());
    m_appIdTable.added = m_newAppId ? 1 : 0;
    m_blockRecordTable.added = m_newBlocks;
    m_firstBlockRecord = m_firstAdded + unsigned(m_newLayers.size() + m_newLinetypes.size()) +
                         unsigned(m_appIdTable.added);
    m_firstRunning = m_firstBlockRecord + unsigned(m_newBlocks);
    unsigned running = m_firstRunning;
    for (EntityWalk walk(m_newEntities, m_numbersTaken); walk.next();) {
        if (!walk.entity().block.empty()) {
            running += 2 + unsigned(walk.entity().shape.parts.size());
        }
    }
    m_seed = running;
}

// Every variable as read but the handle seed, which is above every handle now,
// and the current layer, which is the drawing's.
void WriteBack::writeHeader(const DxfSection& section) {
    const uint32_t end = section.firstGroup + section.groupCount;
    const std::string current = layerName(m_drawing.clayer());
    bool seedWritten = false;
    for (uint32_t i = section.firstGroup; i < end && !m_dxf.failed(); ++i) {
        bool isEnd = i + 1 == end;
        if (isEnd && !seedWritten) {
            m_dxf.text(9, "$HANDSEED");
            m_dxf.handle(5, m_seed);
        }
        raw(i);
        if (m_groups[i].code != 9) {
            continue;
        }
        const char* name = m_groups[i].text;
        uint32_t value = i + 1;
        if (m_upgrade && strcmp(name, "$ACADVER") == 0) {
            m_dxf.text(1, kFirstWrittenRelease);
        } else if (strcmp(name, "$HANDSEED") == 0) {
            seedWritten = true;
            if (value + 1 < end && hexValue(m_groups[value].text) == m_seed) {
                continue;
            }
            m_dxf.handle(5, m_seed);
        } else if (strcmp(name, "$CLAYER") == 0 && value + 1 < end && m_groups[value].code != 9 &&
                   m_doc.hostText(value) != current) {
            m_dxf.text(m_groups[value].code, current);
        } else {
            continue;
        }
        // The value as read is left out.
        while (i + 2 < end && m_groups[i + 1].code != 9) {
            ++i;
        }
    }
}

// A table's head with the count of its records, as read when it gets none.
void WriteBack::writeTableHead(const DxfObject& object, int records) {
    const uint32_t end = object.firstGroup + object.groupCount;
    bool counted = false;
    for (uint32_t i = object.firstGroup; i < end; ++i) {
        if (!counted && m_groups[i].code == 70) {
            m_dxf.integer(70, records);
            counted = true;
        } else {
            raw(i);
        }
    }
}

void WriteBack::writeAdditions(const DxfTable& table) {
    const unsigned owner = tableHandle(table.tableObject);
    if (&table == m_layerTable.table) {
        HostLayerInfo info;
        for (size_t i = 0; i < m_newLayers.size(); ++i) {
            fillLayerInfo(m_drawing, *m_newLayers[i], &info);
            writeLayerRecord(m_dxf, info, m_firstAdded + unsigned(i), owner, m_plotStyle);
        }
    } else if (&table == m_linetypeTable.table) {
        HostLinetypeInfo info;
        for (size_t i = 0; i < m_newLinetypes.size(); ++i) {
            fillLinetypeInfo(*m_newLinetypes[i], &info);
            writeLinetypeRecord(m_dxf, info, m_firstAdded + unsigned(m_newLayers.size() + i),
                                owner);
        }
    } else if (&table == m_appIdTable.table && m_newAppId) {
        writeAppIdRecord(m_dxf, kDxfLayerDescriptionApp, m_firstBlockRecord - 1, owner);
    } else if (&table == m_blockRecordTable.table) {
        int k = 0;
        for (EntityWalk walk(m_newEntities, m_numbersTaken); walk.next();) {
            if (!walk.entity().block.empty()) {
                writeBlockRecord(m_dxf, walk.entity().block, m_firstBlockRecord + unsigned(k++),
                                 owner, 0);
            }
        }
    }
}

// The record as read where the layer has what it says; the layer's own value for
// a group where it has another, and for a group the record lacks when the layer
// differs from what readers take for a missing one.
void WriteBack::writeLayerBack(const DxfObject& record, const AcDbLayerTableRecord& layer) {
    HostLayerInfo info;
    fillLayerInfo(m_drawing, layer, &info);
    const uint32_t end = record.firstGroup + record.groupCount;
    LayerNumber numbers[] = {{70, kWrittenAlways, false},
                             {62, kWrittenAlways, false},
                             {290, 1, false},
                             {370, AcDb::kLnWtByLwDefault, false}};
    bool seenLinetype = false;
    uint32_t i = record.firstGroup;
    if (m_upgrade) {
        writeRecordHead(record, tableHandle(m_layerTable.table->tableObject));
    }
    for (; i < end && m_groups[i].code < kFirstExtendedData; ++i) {
        if (m_upgrade && (i == record.firstGroup || i == record.handleGroup)) {
            continue;
        }
        const int code = m_groups[i].code;
        if (code == 2) {
            m_doc.hostText(i) == info.name ? raw(i) : m_dxf.text(2, info.name);
            continue;
        }
        if (code == 6 && !seenLinetype) {
            seenLinetype = true;
            sameName(m_doc.hostText(i), info.linetype) ? raw(i) : m_dxf.text(6, info.linetype);
            continue;
        }
        LayerNumber* number = nullptr;
        for (LayerNumber& candidate : numbers) {
            number = candidate.code == code && !candidate.seen ? &candidate : number;
        }
        if (!number) {
            raw(i);
            continue;
        }
        number->seen = true;
        const int asRead = atoi(m_groups[i].text);
        const int value = layerNumber(info, code, asRead);
        value == asRead ? raw(i) : m_dxf.integer(code, value);
    }
    for (const LayerNumber& number : numbers) {
        const int value = layerNumber(info, number.code, 0);
        if (!number.seen && (number.missing == kWrittenAlways || value != number.missing)) {
            m_dxf.integer(number.code, value);
        }
    }
    if (!seenLinetype) {
        m_dxf.text(6, info.linetype);
    }
    // The extended data as read, but the description's application, which says
    // the layer's description.
    bool described = false;
    while (i < end && !m_dxf.failed()) {
        bool isDescription =
            m_groups[i].code == 1001 && strcmp(m_groups[i].text, kDxfLayerDescriptionApp) == 0;
        if (!isDescription) {
            raw(i++);
            continue;
        }
        uint32_t next = i + 1;
        while (next < end && m_groups[next].code != 1001) {
            ++next;
        }
        std::string asRead;
        int strings = 0;
        for (uint32_t s = i + 1; s < next; ++s) {
            if (m_groups[s].code == 1000 && ++strings == 2) {
                asRead = m_doc.hostText(s);
            }
        }
        if (asRead == info.description) {
            rawRange(i, next);
        } else if (info.description[0]) {
            writeLayerDescription(m_dxf, info.description);
        }
        described = true;
        i = next;
    }
    if (!described && info.description[0]) {
        writeLayerDescription(m_dxf, info.description);
    }
}

// The groups every entity has, as read but for what changed: the layer in its
// place, the changed look after it.
void WriteBack::writeCommon(const std::vector<uint32_t>& groups, const LookChange* change) {
    auto writeLook = [&] {
        const AcDbEntity::Data& data = *change->data;
        if (change->color && data.colorIndex != 256) {
            m_dxf.integer(62, data.colorIndex);
        }
        if (change->linetype && !data.linetype.empty()) {
            m_dxf.text(6, data.linetype);
        }
        if (change->weight && data.lineWeight != AcDb::kLnWtByLayer) {
            m_dxf.integer(370, data.lineWeight);
        }
    };
    bool layerWritten = false;
    for (uint32_t i : groups) {
        const int code = m_groups[i].code;
        if (change && code == 8 && !layerWritten) {
            change->layer ? m_dxf.text(8, layerName(change->data->layer)) : raw(i);
            writeLook();
            layerWritten = true;
            continue;
        }
        if (change && ((change->color && (code == 62 || code == 420 || code == 430)) ||
                       (change->linetype && code == 6) || (change->weight && code == 370))) {
            continue;
        }
        raw(i);
    }
    if (change && !layerWritten) {
        m_dxf.text(8, layerName(change->data->layer));
        writeLook();
    }
}

// The entity as read, with the groups of its layer and look that changed in their
// place among the groups every entity has (before its own subclass).
void WriteBack::writeEntityBack(const DxfObject& object, const LookChange& change) {
    const uint32_t end = object.firstGroup + object.groupCount;
    std::vector<uint32_t> common;
    bool inEntityClass = false;
    uint32_t i = object.firstGroup;
    for (; i < end; ++i) {
        const DxfGroup& group = m_groups[i];
        if (group.code >= kFirstExtendedData || (group.code == 100 && inEntityClass)) {
            break;
        }
        inEntityClass =
            inEntityClass || (group.code == 100 && strcmp(group.text, "AcDbEntity") == 0);
        common.push_back(i);
    }
    writeCommon(common, &change);
    rawRange(i, end);
}

void WriteBack::writeObject(uint32_t index) {
    const DxfObject& object = m_doc.objects()[index];
    for (GrownTable* grown :
         {&m_layerTable, &m_linetypeTable, &m_appIdTable, &m_blockRecordTable}) {
        if (grown->table && grown->added) {
            if (index == grown->table->tableObject) {
                writeTableHead(object, int(grown->table->recordCount) + grown->added);
                return;
            }
            if (index == grown->table->endObject) {
                writeAdditions(*grown->table);
                rawRange(object.firstGroup, object.firstGroup + object.groupCount);
                return;
            }
        }
    }
    auto layer = m_layerOfRecord.find(index);
    if (layer != m_layerOfRecord.end()) {
        writeLayerBack(object, *layer->second);
        return;
    }
    auto entity = m_changedEntities.find(index);
    if (entity != m_changedEntities.end()) {
        writeEntityBack(object,
                        lookChange(*m_entities[entity->second], m_links.entities[entity->second]));
        return;
    }
    rawRange(object.firstGroup, object.firstGroup + object.groupCount);
}

void WriteBack::writeNewBlocks() {
    unsigned next = m_firstRunning;
    int k = 0;
    for (EntityWalk walk(m_newEntities, m_numbersTaken); !m_dxf.failed() && walk.next();) {
        if (!walk.entity().block.empty()) {
            writeEntityBlock(m_dxf, walk.entity(), m_firstBlockRecord + unsigned(k++), next);
        }
    }
}

void WriteBack::writeNewEntities() {
    size_t k = 0;
    for (EntityWalk walk(m_newEntities, m_numbersTaken); !m_dxf.failed() && walk.next(); ++k) {
        writeEntity(m_dxf, walk.entity(), m_newEntityHandles[k], m_modelSpace);
    }
}

void WriteBack::writeSection(const DxfSection& section) {
    const std::string name = m_groups[section.firstGroup + 1].text;
    if (name == "HEADER") {
        writeHeader(section);
        return;
    }
    const uint32_t end = section.firstGroup + section.groupCount;
    const uint32_t firstObjectGroup =
        section.objectCount ? m_doc.objects()[section.firstObject].firstGroup : end - 1;
    rawRange(section.firstGroup, firstObjectGroup);
    for (uint32_t i = section.firstObject;
         i < section.firstObject + section.objectCount && !m_dxf.failed(); ++i) {
        m_upgrade ? writeUpgradedObject(i, name.c_str()) : writeObject(i);
    }
    if (m_upgrade && name == "TABLES") {
        writeBlockRecordTable();
    }
    if (name == "BLOCKS") {
        writeNewBlocks();
    } else if (name == "ENTITIES") {
        writeNewEntities();
    }
    const uint32_t afterObjects =
        section.objectCount
            ? m_doc.objects()[section.firstObject + section.objectCount - 1].firstGroup +
                  m_doc.objects()[section.firstObject + section.objectCount - 1].groupCount
            : firstObjectGroup;
    rawRange(afterObjects, end);
}

bool WriteBack::write() {
    plan();
    uint32_t at = 0;
    for (const DxfSection& section : m_doc.sections()) {
        rawRange(at, section.firstGroup);
        writeSection(section);
        at = section.firstGroup + section.groupCount;
        if (m_upgrade && strcmp(m_groups[section.firstGroup + 1].text, "HEADER") == 0) {
            writeClasses(m_dxf);
        }
        if (m_dxf.failed()) {
            break;
        }
    }
    if (m_upgrade) {
        writeObjects(m_dxf, m_objectHandles);
    }
    rawRange(at, m_groups.size());
    return m_dxf.finish();
}
} // namespace

std::string dxfWriteBackLacks(const DxfReadDocument& document) {
    const bool upgraded = isUpgraded(document);
    if ((upgraded ? !upgradable(document) : !modelSpaceRecord(document)) ||
        highestHandle(document) > kHighestFileHandle) {
        return "Bl\xf6"
               "cke, Objekte anderer Arten und die \xfc"
               "brigen Inhalte der ge\xf6"
               "ffneten Datei";
    }
    return std::string();
}

bool writeDxfBack(const DxfReadDocument& document, const DxfDrawingLinks& links,
                  const AcDbDatabase& drawing, DxfSink& sink) {
    return WriteBack(document, links, drawing, sink).write();
}
