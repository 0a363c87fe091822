// The options of -LAYER that set a layer's linetype, lineweight and plot flag;
// each asks its value, then the layers (several separated by commas).
#pragma once
#include "inspect/host_view_core.h"

// A linetype the drawing lacks is loaded from the host's linetype file.
HostCommandOutcome layerLinetype();
// In millimetres ("0.25" or "0,25"), or Vorgabe.
HostCommandOutcome layerLineweight();
// Plotten or Nicht plotten (also Ja or Nein).
HostCommandOutcome layerPlot();
