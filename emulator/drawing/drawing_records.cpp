/*
 * Holds the one shared DrawingRecords object, built on the first call.
 */
#include "emulator/drawing/drawing_records.h"

DrawingRecords& drawingRecords() {
    static DrawingRecords records;
    return records;
}
