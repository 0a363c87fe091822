// The own block of a dimension the drawing moved onto another layer.
#include "dxfopen/dxf_read_facts.h"
#include "dxfopen/dxf_write_back_writer.h"

#include <string.h>

namespace {

// The types whose group 2 names the anonymous block that shows them.
bool showsOwnBlock(const char* type) {
    return strcmp(type, "DIMENSION") == 0 || strcmp(type, "ARC_DIMENSION") == 0 ||
           strcmp(type, "LARGE_RADIAL_DIMENSION") == 0;
}

} // namespace

// What the block holds on the layer the dimension came from goes with it, as when
// a host draws the block of a changed dimension anew: readers that draw the block
// show it where the dimension lies now. An entity of the block on layer 0 shows on
// the dimension's layer already and stays.
void DxfWriteBack::planDimensionBlocks() {
    std::unordered_map<std::string, size_t> movedByBlock;
    for (const auto& changed : m_changedEntities) {
        const size_t k = changed.second;
        const DxfObject& dimension = m_doc.objects()[changed.first];
        if (!dxfLookChange(*m_entities[k], m_links.entities[k]).layer ||
            !showsOwnBlock(m_doc.type(dimension))) {
            continue;
        }
        const uint32_t block = m_doc.findGroup(dimension, 2);
        if (block != kDxfNoGroup) {
            movedByBlock[dxfUpper(m_groups[block].text)] = k;
        }
    }
    if (movedByBlock.empty()) {
        return;
    }
    for (const DxfBlock& block : m_doc.blocks()) {
        auto moved = movedByBlock.find(dxfUpper(m_doc.name(m_doc.objects()[block.blockObject])));
        if (moved == movedByBlock.end()) {
            continue;
        }
        const std::string from =
            m_doc.layer(m_doc.objects()[m_links.entities[moved->second].object]);
        if (from == "0") {
            continue;
        }
        for (uint32_t i = block.firstEntity; i < block.firstEntity + block.entityCount; ++i) {
            if (dxfSameName(m_doc.layer(m_doc.objects()[i]), from.c_str())) {
                m_movedWithDimension[i] = moved->second;
            }
        }
    }
}

const DxfLookChange* DxfWriteBack::movedWithDimension(uint32_t index, DxfLookChange& change) const {
    if (m_movedWithDimension.empty()) {
        return nullptr;
    }
    auto found = m_movedWithDimension.find(index);
    if (found == m_movedWithDimension.end()) {
        return nullptr;
    }
    change = DxfLookChange{&HostSide::data(*m_entities[found->second]), true, false, false, false};
    return &change;
}
