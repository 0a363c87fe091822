// The inner state of the drawing: object handles, the layer index and the
// entities. Only the drawing's own sources see these.
#pragma once
#include "hostapi/database.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct AcDbStub {
    AcDbObject* object;
    AcDbDatabase* database;
};

struct AcDbLayerTable::Index {
    // Keyed by the upper-cased name, so that a lookup never scans the table.
    std::unordered_map<std::string, AcDbObjectId> byKey;
    // The records in the order they were added.
    std::vector<AcDbLayerTableRecord*> inOrder;
};

struct HostEntityPoint {
    double x;
    double y;
};

// A simple entity made by one of the host's drawing commands.
struct HostEntity {
    std::string kind;
    std::string layer;
    std::vector<HostEntityPoint> points;
    std::string text;
};

struct AcDbDatabase::Impl {
    AcDbLayerTable* table = nullptr;
    std::vector<std::unique_ptr<AcDbStub>> stubs;
    std::unordered_set<const AcDbStub*> knownStubs;
    AcDbObjectId clayer;
    std::vector<HostEntity> entities;

    AcDbObjectId newId(AcDbDatabase* database, AcDbObject* object);
    // The record an id names in this drawing, or null.
    AcDbLayerTableRecord* layerById(AcDbObjectId id) const;
    AcDbLayerTableRecord* layerByName(const char* name) const;
};
