// What the host does with the drawing's objects that a plug-in may not: make a
// database and its tables, make an object resident, open it, reach a table's
// index and the database's inner state. The sdk classes befriend this class
// alone, so a plug-in, which never sees this header, cannot name any of it.
#pragma once
#include "hostapi/block_table.h"
#include "hostapi/database.h"
#include "hostapi/entity.h"

#include <memory>

class HostSide {
public:
    using DatabaseImpl = AcDbDatabase::Impl;
    using LayerIndex = AcDbLayerTable::Index;
    using LinetypeIndex = AcDbLinetypeTable::Index;
    using EntityData = AcDbEntity::Data;
    using BlockContents = AcDbBlockTableRecord::Contents;
    using BlockIndex = AcDbBlockTable::Index;

    static std::unique_ptr<AcDbDatabase> newDatabase() {
        return std::unique_ptr<AcDbDatabase>(new AcDbDatabase);
    }
    static AcDbLayerTable* newLayerTable() { return new AcDbLayerTable; }
    // A block table, a block table record or an entity of one of the host's kinds.
    template <class Kind> static Kind* make() { return new Kind; }
    static AcDbLinetypeTable* newLinetypeTable() { return new AcDbLinetypeTable; }

    static DatabaseImpl& impl(const AcDbDatabase& database) { return *database.m_impl; }
    static LayerIndex& index(const AcDbLayerTable& table) { return *table.m_index; }
    static LinetypeIndex& index(const AcDbLinetypeTable& table) { return *table.m_index; }
    static BlockIndex& index(const AcDbBlockTable& table) { return *table.m_index; }
    static BlockContents& contents(const AcDbBlockTableRecord& record) {
        return *record.m_contents;
    }
    static EntityData& data(const AcDbEntity& entity) { return *entity.m_data; }

    static bool isResident(const AcDbObject& object) { return object.m_database != nullptr; }
    static AcDb::OpenMode openMode(const AcDbObject& object) { return object.m_openMode; }
    static void setResident(AcDbObject& object, AcDbDatabase* database, AcDbObjectId id) {
        object.m_database = database;
        object.m_id = id;
    }
    // Opens a resident object: any number of reads together, one write alone.
    static Acad::ErrorStatus open(AcDbObject& object, AcDb::OpenMode mode);

    // The whole pattern at once.
    static void setPattern(AcDbLinetypeTableRecord& record, const double* dashes, int count);

    static void setWorkingDatabase(AcDbHostApplicationServices& services, AcDbDatabase* database) {
        services.m_working = database;
    }
};
