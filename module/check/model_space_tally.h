// The objects of the drawing's model space counted per category against the
// category's preset layer, and the list of those that are to move.
#pragma once
#include "check/check_targets.h"
#include "check/object_categories.h"
#include "check/object_list.h"
#include "hostapi/database.h"

#include <string>
#include <vector>

// A layer the objects lie on, as met first.
struct SeenLayer {
    AcDbObjectId id;
    std::string name;
    LayerState state;
};

struct CategoryTally {
    int total = 0;
    int notOnPreset = 0;
    // Of those not on the preset layer: kept where they are because their own layer
    // is locked, or because the category's preset layer cannot take them.
    int onLockedLayers = 0;
    int withoutTarget = 0;
    // Of those to move: on a frozen or a switched-off layer.
    int hidden = 0;
    // Per layer seen (its index), how many not on the preset layer lie there.
    std::vector<int> perLayer;
    // The objects to move, in the order of the drawing.
    ObjectList moves;
};

struct CheckTally {
    std::vector<SeenLayer> layers;
    std::vector<CategoryTally> categories; // one per target
    // False when the model space could not be opened.
    bool walked = false;
};

// Walks the model space once, opening each object for read only.
CheckTally TallyModelSpace(ObjectCategories& types, const std::vector<CheckTarget>& targets);
