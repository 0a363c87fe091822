// The own block of a dimension the drawing moved onto another layer.
#include "dxfopen/dxf_read_facts.h"
#include "dxfopen/dxf_write_back_plan.h"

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
std::unordered_map<uint32_t, size_t>
dxfMovedWithDimension(const DxfWriteBackSource& source,
                      const std::unordered_map<uint32_t, size_t>& changedEntities) {
    const DxfReadDocument& doc = source.doc;
    std::unordered_map<uint32_t, size_t> movedWith;
    std::unordered_map<std::string, size_t> movedByBlock;
    for (const auto& changed : changedEntities) {
        const size_t k = changed.second;
        const DxfObject& dimension = doc.objects()[changed.first];
        if (!source.changeOf(k).layer || !showsOwnBlock(doc.type(dimension))) {
            continue;
        }
        const uint32_t block = doc.findGroup(dimension, 2);
        if (block != kDxfNoGroup) {
            movedByBlock[dxfUpper(source.groups[block].text)] = k;
        }
    }
    if (movedByBlock.empty()) {
        return movedWith;
    }
    for (const DxfBlock& block : doc.blocks()) {
        auto moved = movedByBlock.find(dxfUpper(doc.name(doc.objects()[block.blockObject])));
        if (moved == movedByBlock.end()) {
            continue;
        }
        const std::string from =
            doc.layer(doc.objects()[source.links.entities[moved->second].object]);
        if (from == "0") {
            continue;
        }
        for (uint32_t i = block.firstEntity; i < block.firstEntity + block.entityCount; ++i) {
            if (dxfSameName(doc.layer(doc.objects()[i]), from.c_str())) {
                movedWith[i] = moved->second;
            }
        }
    }
    return movedWith;
}
