/*
 * Registers the entity and layer commands once; a repeated call returns at the flag and adds
 * nothing.
 */
#include "emulator/host_view_drawing.h"
#include "emulator/drawing/entity_commands.h"
#include "emulator/drawing/layer_commands.h"

void hostRegisterDrawingCommands() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    registerEntityCommands();
    registerLayerCommands();
}
