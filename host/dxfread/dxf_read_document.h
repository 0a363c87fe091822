// A DXF file as read: every group of it, in order, and views over them for what the
// host models.
//
// What is kept: all groups from the file's first to the "0 EOF" (comments of group
// 999 too, also those before the first section), each as its code and the bytes of
// its value line as they stood in the file (without the line end, in the file's own
// encoding, numbers as written).
// Walking groups() from 0 to groups().size() therefore gives the file again, value
// for value, whatever of it the host understands: sections the host does not know,
// entities and objects of any kind, table records, block definitions, extended data
// (groups 1000 and up) and every group of an entity the host does not interpret.
//
// The views: the file is cut into sections; each section into objects, an object
// being a group 0 and the groups up to the next group 0 (the HEADER section has none;
// its variables are the runs from one group 9 to the next, and those after its
// ENDSEC, before the next section, are its too). All objects of the file
// lie in objects() in file order, so a section's, a table's and a block's objects
// are index ranges of it:
//
//   for (const DxfSection& section : doc.sections())        // in file order
//       for (uint32_t i = section.firstObject; i < section.firstObject + section.objectCount; ++i)
//           doc.objects()[i] ...                             // its groups: firstGroup, groupCount
//
//   doc.headerVariable("$ACADVER")   -> its groups (the 9, then its values)
//   doc.tables()                     -> TABLE object, the records, ENDTAB object
//   doc.blocks()                     -> BLOCK object, the entities, ENDBLK object
//   doc.entities()                   -> the objects of the ENTITIES section
//
// Counts in the file (points of a polyline, paths of a hatch) never size anything
// here; the reader checks the ones of the entities the host models against the
// groups that follow (dxf_announced_counts.h).
//
// Text: hostText() gives a value in the host's code page, Windows-1252, from the
// file's encoding (UTF-8 from release 2007, AC1021, on; before that the code page of
// $DWGCODEPAGE). A character 1252 cannot hold becomes the DXF's own \U+XXXX form;
// \U+XXXX and \M+ forms already in the file stay as they are.
#pragma once
#include "dxfread/dxf_group_store.h"
#include "dxfread/dxf_text_decoding.h"

#include <stdint.h>
#include <string>
#include <utility>
#include <vector>

const uint32_t kDxfNoGroup = 0xFFFFFFFFu;
const uint32_t kDxfNoObject = 0xFFFFFFFFu;

// An object: an entity, a table record, a TABLE or ENDTAB, a BLOCK or ENDBLK, a
// class, an object of OBJECTS. Its type is the value of its group 0 (firstGroup).
// The indexes of the groups the host asks for first are noted (kDxfNoGroup where
// the object has none): its handle (5, of a DIMSTYLE 105), its owner (the first 330
// outside the 102 groups of reactors and dictionaries), its layer (8).
struct DxfObject {
    uint32_t firstGroup;
    uint32_t groupCount;
    uint32_t handleGroup;
    uint32_t ownerGroup;
    uint32_t layerGroup;
};

// A section: its group 0 "SECTION" (firstGroup), its group 2 name, its objects and,
// last, its group 0 "ENDSEC". groupCount counts all of them.
struct DxfSection {
    uint32_t firstGroup;
    uint32_t groupCount;
    uint32_t firstObject;
    uint32_t objectCount;
};

// A header variable: its group 9 (firstGroup, the name) and the values after it.
struct DxfHeaderVariable {
    uint32_t firstGroup;
    uint32_t groupCount;
};

// A table: the objects of its TABLE (tableObject; its group 2 names the table),
// its records (firstRecord, recordCount) and its ENDTAB (endObject). Records that
// stand where no table is open (a table written without its TABLE, records after
// their table's ENDTAB) form a table of their own without a head (tableObject is
// kDxfNoObject), named by its first record's type; an ENDTAB may follow them, or
// not (endObject is kDxfNoObject then). A table of a name may thus come in parts,
// and a record may lie in a table of another name: tableRecords() finds them all.
struct DxfTable {
    uint32_t tableObject;
    uint32_t firstRecord;
    uint32_t recordCount;
    uint32_t endObject;
};

// A block definition: the objects of its BLOCK (blockObject; group 2 names it), its
// entities and its ENDBLK.
struct DxfBlock {
    uint32_t blockObject;
    uint32_t firstEntity;
    uint32_t entityCount;
    uint32_t endObject;
};

// What the reader mended in its views over the file's groups, as careful readers
// do: handles given anew (dxf_given_handles.cpp), header variables after the
// HEADER's ENDSEC (as dxflib 2 writes them) taken as the header's, tables without
// their TABLE head, table records outside their table, the release of a file of
// 2000 or later without its header taken from what it holds. The groups stay as read.
struct DxfReadRepairs {
    uint32_t handlesGiven = 0;
    uint32_t headerVariablesAfterEnd = 0;
    uint32_t tableHeads = 0;
    uint32_t recordsOutsideTable = 0;
    // The release of a file of 2000 or later without its header (release()).
    uint32_t releaseTaken = 0;
};

// A range of objects() indexes.
struct DxfObjectRange {
    uint32_t first;
    uint32_t count;
};

class DxfReadDocument {
public:
    DxfReadDocument() = default;
    DxfReadDocument(const DxfReadDocument&) = delete;
    DxfReadDocument& operator=(const DxfReadDocument&) = delete;

    const DxfGroupStore& groups() const { return m_groups; }
    const std::vector<DxfObject>& objects() const { return m_objects; }
    const std::vector<DxfSection>& sections() const { return m_sections; }
    const std::vector<DxfHeaderVariable>& headerVariables() const { return m_header; }
    const std::vector<DxfTable>& tables() const { return m_tables; }
    const std::vector<DxfBlock>& blocks() const { return m_blocks; }
    // The objects of the ENTITIES section: model space and the active paper space
    // (group 67 is 1 for those); a POLYLINE's VERTEX and SEQEND and an INSERT's
    // ATTRIB and SEQEND follow their entity as objects of their own.
    DxfObjectRange entities() const { return m_entities; }

    // The section of that name (SECTION's group 2), or null.
    const DxfSection* section(const char* name) const;
    // The header variable of that name ("$ACADVER"), or null.
    const DxfHeaderVariable* headerVariable(const char* name) const;
    // The first value of a header variable as raw bytes; empty when it is missing.
    std::string headerText(const char* name) const;
    // The file's $ACADVER; of a file of release 2000 or later without its header the
    // release its contents show (dxf_taken_release.cpp); empty for one of release 12
    // that does not say.
    std::string release() const;
    // The table of that name ("LAYER", compared without case), or null; of a table
    // in parts the first with its head, if any has one.
    const DxfTable* table(const char* name) const;
    // The name of a table: its head's group 2, else its first record's type.
    std::string tableName(const DxfTable& table) const;
    // Every record of that type in any table, in file order, as objects() indexes.
    std::vector<uint32_t> tableRecords(const char* type) const;
    const DxfReadRepairs& repairs() const { return m_repairs; }

    // Of an object: its type, its name (group 2, of tables' records and blocks), the
    // raw values of its handle and layer, and the handle and owner as numbers (0 when
    // it has none). An object whose handle was empty, missing or another's has the
    // one the reader gave it here (givenHandle), while its groups stay as read.
    const char* type(const DxfObject& object) const;
    std::string name(const DxfObject& object) const;
    unsigned long long handle(const DxfObject& object) const;
    unsigned long long owner(const DxfObject& object) const;
    std::string layer(const DxfObject& object) const;
    // Whether an entity lies in paper space (its group 67 is 1), and whether it is a
    // part of the entity before it (a VERTEX, an ATTRIB, a SEQEND), which a model
    // takes with that one rather than as an entity of its own.
    bool inPaperSpace(const DxfObject& object) const;
    bool isPartOfPrevious(const DxfObject& object) const;
    // The first group of the code among the object's own groups (before its
    // extended data), or kDxfNoGroup.
    uint32_t findGroup(const DxfObject& object, int code) const;
    // The handle the reader gave the object of that objects() index, 0 for one
    // that kept its own or needs none.
    unsigned long long givenHandle(uint32_t object) const;
    bool handlesGiven() const { return !m_givenHandles.empty(); }

    // Whether the file was binary DXF; its values are then kept as the text an ASCII
    // file of the same drawing holds (dxf_binary_reader.h).
    bool binary() const { return m_binary; }

    // The encoding of the file's texts, and a value in the host's code page.
    const DxfTextDecoder& decoder() const { return m_decoder; }
    std::string hostText(uint32_t group) const;
    std::string hostText(const std::string& raw) const;

private:
    friend class DxfDocumentBuilder;

    DxfGroupStore m_groups;
    std::vector<DxfObject> m_objects;
    std::vector<DxfSection> m_sections;
    std::vector<DxfHeaderVariable> m_header;
    std::vector<DxfTable> m_tables;
    std::vector<DxfBlock> m_blocks;
    DxfObjectRange m_entities = {0, 0};
    bool m_binary = false;
    DxfReadRepairs m_repairs;
    std::string m_takenRelease;
    // By objects() index, ascending.
    std::vector<std::pair<uint32_t, unsigned long long>> m_givenHandles;
    // Read by another thread while the file is read (dxf_document_builder.h): last,
    // on lines of memory of its own, apart from what the reading changes.
    alignas(64) DxfTextDecoder m_decoder;
};
