// Operations on the layers of the working drawing. Each call opens what it needs
// and closes it again before it returns; nothing is kept between calls.
#pragma once
#include "layers/layer_properties.h"

#include <string>

enum class EnsuredLayer {
    kExisting,   // the drawing had it; "\nLayer schon vorhanden !" was printed
    kCreated,    // created with the given colour
    kRefused,    // the host did not take a layer of that name
    kUnavailable // the layer table could not be opened
};

// Creates the layer (thawed, on, unlocked, the colour's low 16 bits as its index,
// and the properties) unless the drawing has it; then prints
// "\nLayer schon vorhanden !" instead. linetypeFound is false when the properties
// name a linetype that is neither in the drawing nor in the host's linetype file;
// the layer then has the continuous one.
EnsuredLayer EnsureLayer(const char* layerName, int colorIndex, const LayerProperties& properties,
                         bool& linetypeFound);
// Gives an existing layer the colour (an index from 1 to 255; 0 leaves it) and the
// properties; true when that changed anything. linetypeFound as for EnsureLayer.
bool ForceLayerPreset(const char* layerName, int colorIndex, const LayerProperties& properties,
                      bool& linetypeFound);

enum class LayerSwitch {
    kSwitched,
    kSwitchedToOffLayer,   // current now, but what is drawn on it is not shown
    kSwitchedAfterThawing, // it was frozen or off; thawed and switched on, then made current
    kFrozen,               // not made current: the host draws nothing on a frozen layer
    kFailed                // no such layer, or the host refused it
};

// What the drawing says of a layer, taken by name without regard to case.
struct LayerState {
    bool exists = false;
    bool frozen = false;
    bool off = false;
    bool locked = false;
};
LayerState ReadLayerState(const char* layerName);
// The same of a layer taken by its id; exists is false for an id of no layer.
LayerState ReadLayerState(AcDbObjectId layerId);
// The id of the layer of that name, without regard to case; null when the drawing
// lacks it. Only reads the drawing.
AcDbObjectId FindLayerId(const char* layerName);
// Thaws and switches on the layer without making it current; true when the
// drawing has it and it is now thawed and on.
bool ThawLayer(const char* layerName);

// Makes the layer current unless it is frozen, and says what it found. With thaw,
// a frozen or switched-off layer is thawed and switched on first.
LayerSwitch SwitchToLayer(const char* layerName, bool thaw = false);
// True when the layer was found and became current; otherwise nothing changes.
bool MakeLayerCurrent(const char* layerName);
// The current layer's name as CLAYER gives it; empty when the host gives no text.
std::string GetCurrentLayerName();
