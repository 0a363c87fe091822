// The sections a file before release 2000 lacks, added around what it has as it is
// written as one of release 2000 (dxfAddedSections): programs that write a file
// of its entities alone leave out the header, the tables and the blocks, which a
// reader of release 2000 needs; others the table of applications, or the blocks
// of model and paper space. The handles of what is added lie above the file's
// (DxfWriteBackPlan::addedHandles).
// A file of release 2000 or later that lacks its header alone gets it, with the
// release taken from what the file holds (DxfReadDocument::release).
#include "dxfopen/dxf_write_back_writer.h"
#include "dxfopen/dxf_read_facts.h"
#include "dxfwrite/dxf_objects.h"
#include "dxfwrite/dxf_records.h"
#include "dxfwrite/dxf_tables.h"

#include <string.h>

namespace {
// The place of a section in a file of release 2000; -1 for one of another name.
int sectionRank(const char* name) {
    const char* const order[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
    for (int rank = 0; rank < 6; ++rank) {
        if (strcmp(name, order[rank]) == 0) {
            return rank;
        }
    }
    return -1;
}

const int kTablesRank = 2;
const int kBlocksRank = 3;

void beginSection(DxfStream& dxf, const char* name) {
    dxf.text(0, "SECTION");
    dxf.text(2, name);
}

void layoutBlock(DxfStream& dxf, const char* name, DxfHandle begin, DxfHandle end,
                 DxfHandle record) {
    beginBlock(dxf, name, 0, record, begin);
    endBlock(dxf, record, end);
}
} // namespace

void DxfWriteBack::writeAddedBefore(const char* sectionName) {
    const int rank = sectionName ? sectionRank(sectionName) : 6;
    if (rank < 0) {
        return;
    }
    if (m_plan.added.header && !m_addedWritten.header && rank > 0) {
        m_addedWritten.header = true;
        writeAddedHeader();
        // A file of release 2000 or later keeps the classes it has.
        if (m_plan.upgrade) {
            writeClasses(m_dxf);
        }
    }
    if (m_plan.added.tables && !m_addedWritten.tables && rank > kTablesRank) {
        m_addedWritten.tables = true;
        writeAddedTables();
    }
    if (m_plan.added.blocks && !m_addedWritten.blocks && rank > kBlocksRank) {
        m_addedWritten.blocks = true;
        writeAddedBlocks();
    }
}

void DxfWriteBack::writeAddedHeader() {
    beginSection(m_dxf, "HEADER");
    m_dxf.text(9, "$ACADVER");
    m_dxf.text(1, m_plan.upgrade ? std::string(kDxfFirstWrittenRelease) : m_doc.release());
    // What the reader took: readers look for the code page by the release, of 2007
    // on UTF-8, and some do only where both are named.
    m_dxf.text(9, "$DWGCODEPAGE");
    m_dxf.text(3, "ANSI_1252");
    m_dxf.text(9, "$HANDSEED");
    m_dxf.handle(5, m_plan.seed);
    m_dxf.text(9, "$CLAYER");
    m_dxf.text(8, m_source.layerName(m_source.drawing.clayer()));
    m_dxf.text(0, "ENDSEC");
}

void DxfWriteBack::writeAddedTables() {
    const DxfAddedHandles& h = m_plan.addedHandles;
    beginSection(m_dxf, "TABLES");
    writeEmptyTable(m_dxf, "VPORT", h.vportTable);
    beginTable(m_dxf, "LTYPE", h.linetypeTable, 2 + int(m_plan.newLinetypes.size()));
    writePlainLinetypeRecord(m_dxf, "ByBlock", h.byBlock, h.linetypeTable);
    writePlainLinetypeRecord(m_dxf, "ByLayer", h.byLayer, h.linetypeTable);
    writeNewRecords(m_dxf, m_plan.linetypeTable, h.linetypeTable);
    m_dxf.text(0, "ENDTAB");
    beginTable(m_dxf, "LAYER", h.layerTable, int(m_plan.newLayers.size()));
    writeNewRecords(m_dxf, m_plan.layerTable, h.layerTable);
    m_dxf.text(0, "ENDTAB");
    beginTable(m_dxf, "STYLE", h.styleTable, 1);
    writeTextStyleRecord(m_dxf, h.standardStyle, h.styleTable);
    m_dxf.text(0, "ENDTAB");
    writeEmptyTable(m_dxf, "VIEW", h.viewTable);
    writeEmptyTable(m_dxf, "UCS", h.ucsTable);
    writeAddedAppIds();
    beginTable(m_dxf, "DIMSTYLE", h.dimStyleTable, 1);
    m_dxf.text(100, "AcDbDimStyleTable");
    writeDimensionStyleRecord(m_dxf, h.standardDimStyle, h.dimStyleTable, h.standardStyle);
    m_dxf.text(0, "ENDTAB");
    m_r12Upgrade.writeBlockRecordTable();
    m_dxf.text(0, "ENDSEC");
}

void DxfWriteBack::writeAddedAppIds() {
    const DxfAddedHandles& h = m_plan.addedHandles;
    beginTable(m_dxf, "APPID", h.appIdTable, 2);
    writeAppIdRecord(m_dxf, "ACAD", h.appIdAcad, h.appIdTable);
    writeAppIdRecord(m_dxf, kDxfLayerDescriptionApp, h.appIdDescription, h.appIdTable);
    m_dxf.text(0, "ENDTAB");
}

void DxfWriteBack::writeAddedLayoutBlocks() {
    const DxfAddedHandles& h = m_plan.addedHandles;
    layoutBlock(m_dxf, kDxfModelSpace, h.modelBlock, h.modelEnd, m_plan.modelSpace);
    layoutBlock(m_dxf, kDxfPaperSpace, h.paperBlock, h.paperEnd, m_plan.paperSpace);
}

void DxfWriteBack::writeAddedBlocks() {
    beginSection(m_dxf, "BLOCKS");
    writeAddedLayoutBlocks();
    added([&](DxfStream& dxf) { writeNewBlocks(dxf); });
    m_dxf.text(0, "ENDSEC");
}
