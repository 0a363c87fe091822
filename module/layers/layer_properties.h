// A preset layer's properties beyond its name and colour, given to the layer
// record the way a plug-in does it: the record open for write, set, closed.
#pragma once
#include "hostapi/database.h"

#include <string>

struct LayerProperties {
    std::string linetype; // empty: not given
    bool hasLineweight = false;
    AcDb::LineWeight lineweight = AcDb::kLnWtByLwDefault;
    bool hasPlottable = false;
    bool plottable = true;
    bool hasDescription = false;
    std::string description; // at most AcDb::kMaxLayerDescriptionLength bytes

    bool empty() const {
        return linetype.empty() && !hasLineweight && !hasPlottable && !hasDescription;
    }
};

// The linetype of that name from the drawing, loaded from the host's linetype file
// when the drawing lacks it; the continuous linetype, with found false, when it is
// in neither.
AcDbObjectId FindOrLoadLinetype(AcDbDatabase* database, const std::string& name, bool& found);

// Sets what the properties give on a record open for write; true when that changed
// anything.
bool SetLayerProperties(AcDbLayerTableRecord* record, AcDbObjectId linetype,
                        const LayerProperties& properties);
