// The host's layer commands: -LAYER, LAYLIST, CLAYER; and ENTLIST (alias LIST).
#pragma once

void registerLayerCommands();
