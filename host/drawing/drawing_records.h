// What the drawing side of the host records for the inspection API. One instance
// lives for the life of hostcore and counts from its start; hostNewDrawing forgets
// only the last colour index given.
#pragma once
#include <stddef.h>
#include <unordered_set>

struct resbuf;

struct DrawingRecords {
    int lastColorIndexGiven = -1; // -1: no colour index handed to the host yet
    int openObjects = 0;
    long heapAllocs = 0;
    long heapFrees = 0;
    long heapLiveBytes = 0;
    std::unordered_set<const resbuf*> liveResultBuffers;
};

DrawingRecords& drawingRecords();
