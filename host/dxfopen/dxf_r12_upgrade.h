// A file of release 12 written as one of release 2000: the handles it lacks (of
// its tables, the table of block records with a record for each block, the objects
// section), planned with the rest of the write-back (dxf_write_back_plan.h), and
// its objects with the owners and subclasses of release 2000 (dxf_r12_classes.h),
// written in the write-back's stream.
#pragma once
#include "dxfwrite/dxf_objects.h"
#include "dxfread/dxf_read_document.h"

#include <unordered_map>
#include <vector>

class DxfWriteBack;
struct DxfWriteBackPlan;
struct DxfWriteBackSource;
struct DxfLookChange;

struct DxfR12UpgradeHandles {
    // By the object index of the table's head; a table that has a handle keeps it.
    std::unordered_map<uint32_t, DxfHandle> tables;
    DxfHandle blockRecordTable = 0;
    // The record of each block, in file order.
    std::vector<DxfHandle> blockRecords;
    DxfObjectHandles objects = {};

    // The handle of a table's head (of any file: the one read where none was given).
    DxfHandle table(const DxfReadDocument& document, uint32_t tableObject) const;
};

// From next on: the handles of the tables, the table of block records and a record
// for each block; the records of model and paper space those of their blocks.
void planDxfR12Records(const DxfReadDocument& document, DxfR12UpgradeHandles& handles,
                       DxfHandle& modelSpace, DxfHandle& paperSpace, DxfHandle& next);
// From next on: the objects section's, which names those block records.
void planDxfR12Objects(DxfR12UpgradeHandles& handles, DxfHandle modelSpace, DxfHandle paperSpace,
                       DxfHandle& next);

// The objects of a release 12 file, written as release 2000 has them through the
// write-back's stream and its records and entities written back.
class DxfR12Upgrade {
public:
    DxfR12Upgrade(DxfWriteBack& out, const DxfWriteBackSource& source, const DxfWriteBackPlan& plan)
        : m_out(out), m_source(source), m_plan(plan) {}

    // The object at index of the section of that name, with what changed of it;
    // objects are written in file order.
    void writeObject(uint32_t index, const char* section);
    // A table record's type and handle, its owner and its classes.
    void writeRecordHead(const DxfObject& record, DxfHandle owner);
    // The table of block records the file lacks, after its other tables.
    void writeBlockRecordTable();

private:
    void writeTableHead(const DxfTable& table, int records);
    void writeEntity(const DxfObject& object, DxfHandle owner, const DxfLookChange* change);

    DxfWriteBack& m_out;
    const DxfWriteBackSource& m_source;
    const DxfWriteBackPlan& m_plan;
    // The block whose entities are written, and the entity that owns the parts
    // after it.
    size_t m_block = 0;
    DxfHandle m_parent = 0;
};
