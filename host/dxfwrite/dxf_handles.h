// The handles of a release 2000 file. The records every file has get fixed ones;
// the drawing's linetypes, layers and block records follow in ranges whose place
// the counts of the drawing fix, so that a section can name an object that another
// section writes; blocks and entities then take the next handle as they are written.
#pragma once

enum DxfFixedHandle : unsigned {
    kHandleVportTable = 1,
    kHandleLinetypeTable,
    kHandleLayerTable,
    kHandleStyleTable,
    kHandleViewTable,
    kHandleUcsTable,
    kHandleAppIdTable,
    kHandleDimStyleTable,
    kHandleBlockRecordTable,
    kHandleActiveVport,
    kHandleByBlock,
    kHandleByLayer,
    kHandleStandardStyle,
    kHandleAppIdAcad,
    kHandleAppIdLayerStandard,
    kHandleStandardDimStyle,
    kHandleModelSpaceRecord,
    kHandlePaperSpaceRecord,
    kHandleModelSpaceBlock,
    kHandleModelSpaceEnd,
    kHandlePaperSpaceBlock,
    kHandlePaperSpaceEnd,
    kHandleRootDictionary,
    kHandleGroupDictionary,
    kHandleLayoutDictionary,
    kHandleModelLayout,
    kHandlePaperLayout,
    kHandlePlotStyleDictionary,
    kHandleNormalPlotStyle,
    kHandleAppIdHostForm,
    kHandleFirstFree
};

class DxfHandlePlan {
public:
    // blockParts: the entities inside all anonymous blocks together.
    DxfHandlePlan(int linetypes, int layers, int dimensionBlocks, int insertBlocks,
                  unsigned blockParts, unsigned entities)
        : m_linetypes(unsigned(linetypes)), m_layers(unsigned(layers)),
          m_dimensionBlocks(unsigned(dimensionBlocks)), m_insertBlocks(unsigned(insertBlocks)),
          m_blockParts(blockParts), m_entities(entities) {}

    unsigned linetype(int index) const { return kHandleFirstFree + unsigned(index); }
    unsigned layer(int index) const { return linetype(int(m_linetypes)) + unsigned(index); }
    // number counts from 1, as in the block's name (*D1, *X1 ...).
    unsigned dimensionBlockRecord(int number) const {
        return layer(int(m_layers)) + unsigned(number) - 1;
    }
    unsigned insertBlockRecord(int number) const {
        return dimensionBlockRecord(int(m_dimensionBlocks) + 1) + unsigned(number) - 1;
    }
    // The first handle of the blocks section; from there each object takes the next.
    unsigned firstRunning() const { return insertBlockRecord(int(m_insertBlocks) + 1); }
    // One past the last handle in use: a block takes one for its start and one for
    // its end besides its parts.
    unsigned seed() const {
        return firstRunning() + 2 * (m_dimensionBlocks + m_insertBlocks) + m_blockParts +
               m_entities;
    }
    int dimensionBlocks() const { return int(m_dimensionBlocks); }
    int insertBlocks() const { return int(m_insertBlocks); }

private:
    unsigned m_linetypes;
    unsigned m_layers;
    unsigned m_dimensionBlocks;
    unsigned m_insertBlocks;
    unsigned m_blockParts;
    unsigned m_entities;
};
