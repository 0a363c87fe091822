// Loading a linetype from a linetype file into the drawing.
#include "hostapi/database.h"
#include "drawing/database_impl.h"
#include "drawing/linetype_file.h"
#include "drawing/host_side.h"

namespace {
// The drawing's linetype table, open for write for as long as this lives.
class LinetypeTableForWrite {
public:
    explicit LinetypeTableForWrite(AcDbDatabase& drawing)
        : m_status(drawing.getLinetypeTable(m_table, AcDb::kForWrite)) {}
    ~LinetypeTableForWrite() {
        if (m_table) {
            m_table->close();
        }
    }
    LinetypeTableForWrite(const LinetypeTableForWrite&) = delete;
    LinetypeTableForWrite& operator=(const LinetypeTableForWrite&) = delete;
    Acad::ErrorStatus status() const { return m_status; }

private:
    // Must stay declared before m_status: members are initialised in this order, and the call that
    // initialises m_status fills in this pointer. The other way round, the null would overwrite
    // the opened table.
    AcDbLinetypeTable* m_table = nullptr;
    Acad::ErrorStatus m_status;
};

// The record is in no drawing yet, so its setters work without an open. The caller owns it until a
// table takes it.
AcDbLinetypeTableRecord* newLinetypeRecord(const LinetypeDefinition& definition) {
    AcDbLinetypeTableRecord* record = new AcDbLinetypeTableRecord;
    record->setName(definition.name.c_str());
    record->setComments(definition.description.c_str());
    HostSide::setPattern(*record, definition.dashes.data(),
                         static_cast<int>(definition.dashes.size()));
    return record;
}
} // namespace

Acad::ErrorStatus AcDbDatabase::loadLineTypeFile(const char* linetypeName, const char* fileName) {
    if (!linetypeName || !*linetypeName) {
        return Acad::eInvalidInput;
    }
    // Held open until the function returns, because addLinetype refuses a table that is not open
    // for write.
    LinetypeTableForWrite table(*this);
    if (table.status() != Acad::eOk) {
        return table.status();
    }
    // A linetype the drawing already has counts as success. The file is not read and the existing
    // definition stays as it is.
    if (m_impl->linetypeByName(linetypeName)) {
        return Acad::eOk;
    }
    std::string contents;
    const char* path = fileName && *fileName ? fileName : hostLinetypeFile().c_str();
    if (!readLinetypeFile(path, contents)) {
        return Acad::eFileNotFound;
    }
    std::vector<LinetypeDefinition> file = parseLinetypeFile(contents);
    // Points into file, which therefore has to outlive the making of the record.
    const LinetypeDefinition* definition = findLinetypeDefinition(file, linetypeName);
    if (!definition) {
        return Acad::eKeyNotFound;
    }
    AcDbLinetypeTableRecord* record = newLinetypeRecord(*definition);
    if (!m_impl->addLinetype(record)) {
        // addLinetype leaves a refused record with its caller, so it is released here.
        delete record;
        return Acad::eInvalidInput;
    }
    return Acad::eOk;
}
