// Result buffers: counted while alive; a text value in one is the host's.
#include "hostapi/sysvars.h"
#include "drawing/drawing_records.h"
#include "drawing/result_buffers.h"

#include <stdlib.h>
#include <string.h>

resbuf* acutNewRb(int type) {
    // Zeroed memory makes the buffer a chain of one with no text, so a buffer made as RTSTR can be
    // released before it is given a value.
    resbuf* rb = static_cast<resbuf*>(calloc(1, sizeof(resbuf)));
    if (!rb) {
        return nullptr;
    }
    rb->restype = static_cast<short>(type);
    drawingRecords().liveResultBuffers.insert(rb);
    return rb;
}

int acutRelRb(resbuf* rb) {
    DrawingRecords& records = drawingRecords();
    // A buffer the host never gave out (or gave back already) is left alone.
    for (resbuf* check = rb; check; check = check->rbnext) {
        if (!records.liveResultBuffers.count(check)) {
            return RTERROR;
        }
    }
    while (rb) {
        // Read before the buffer is freed, as it cannot be read afterwards.
        resbuf* next = rb->rbnext;
        if (rb->restype == RTSTR) {
            free(rb->resval.rstring);
        }
        records.liveResultBuffers.erase(rb);
        free(rb);
        rb = next;
    }
    return RTNORM;
}

bool setResultText(resbuf* rb, const char* text) {
    // Copied before the old value is freed, so text may be the buffer's own string.
    char* copy = static_cast<char*>(malloc(strlen(text) + 1));
    if (!copy) {
        return false;
    }
    strcpy(copy, text);
    if (rb->restype == RTSTR) {
        free(rb->resval.rstring);
    }
    rb->restype = RTSTR;
    rb->resval.rstring = copy;
    return true;
}

void setResultShort(resbuf* rb, short value) {
    if (rb->restype == RTSTR) {
        // Has to come before the number is stored, which shares its memory with the text pointer.
        free(rb->resval.rstring);
    }
    rb->restype = RTSHORT;
    rb->resval.rint = value;
}
