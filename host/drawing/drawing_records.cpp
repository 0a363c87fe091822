#include "drawing/drawing_records.h"

DrawingRecords& drawingRecords() {
    // Lives as long as the process, as the drawing does.
    static DrawingRecords* const records = new DrawingRecords;
    return *records;
}
