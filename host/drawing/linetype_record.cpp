// Linetype records: a description and a dash pattern.
#include "hostapi/database.h"
#include "drawing/drawing_classes.h"
#include "drawing/heap_text.h"
#include "drawing/host_side.h"

#include <math.h>
#include <string.h>

AcDbLinetypeTableRecord::AcDbLinetypeTableRecord()
    : m_comments(nullptr), m_dashes(nullptr), m_dashCount(0) {}

AcDbLinetypeTableRecord::~AcDbLinetypeTableRecord() {
    AcHeapOperators::freeRawMem(m_comments);
    AcHeapOperators::freeRawMem(m_dashes);
}

AcRxClass* AcDbLinetypeTableRecord::desc() {
    return drawingClass(kDrawingLinetypeTableRecord);
}
AcRxClass* AcDbLinetypeTableRecord::isA() const {
    return desc();
}

const char* AcDbLinetypeTableRecord::comments() const {
    return m_comments ? m_comments : "";
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const char* comments) {
    if (!comments) {
        return Acad::eInvalidInput;
    }
    if (!isWriteEnabled()) {
        return Acad::eNotOpenForWrite;
    }
    char* copy = copyOnHostHeap(comments);
    if (!copy) {
        return Acad::eOutOfMemory;
    }
    // Released after the copy has succeeded, so a failed allocation keeps the old comments.
    AcHeapOperators::freeRawMem(m_comments);
    m_comments = copy;
    return Acad::eOk;
}

int AcDbLinetypeTableRecord::numDashes() const {
    return m_dashCount;
}

double AcDbLinetypeTableRecord::dashLengthAt(int index) const {
    // An index out of range gives 0.0, which is also the length of a dot; callers should go by
    // numDashes() to tell them apart.
    return index >= 0 && index < m_dashCount ? m_dashes[index] : 0.0;
}

double AcDbLinetypeTableRecord::patternLength() const {
    double length = 0;
    for (int i = 0; i < m_dashCount; ++i) {
        // Gaps are stored as negative numbers, so absolute values are added: 0.5, -0.25, 0, -0.25
        // gives 1.0.
        length += fabs(m_dashes[i]);
    }
    return length;
}

// Replaces the whole pattern and does not check for write access. A null pointer or a count of 0
// or less clears it; if the allocation fails, the old pattern stays.
void HostSide::setPattern(AcDbLinetypeTableRecord& record, const double* dashes, int count) {
    double* copy = nullptr;
    if (dashes && count > 0) {
        copy = static_cast<double*>(AcHeapOperators::allocRawMem(count * sizeof(double)));
        if (!copy) {
            return;
        }
        memcpy(copy, dashes, count * sizeof(double));
    }
    AcHeapOperators::freeRawMem(record.m_dashes);
    record.m_dashes = copy;
    // The count is 0 whenever the array is null; dashLengthAt and patternLength rely on this.
    record.m_dashCount = copy ? count : 0;
}
