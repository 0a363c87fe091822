/*
 * Registers the entity, layer and undo commands on the first call; a static flag makes later calls
 * do nothing.
 */
#include "inspect/host_view_drawing.h"
#include "drawing/entity_commands.h"
#include "drawing/layer_commands.h"
#include "drawing/undo_commands.h"

void hostRegisterDrawingCommands() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    registerEntityCommands();
    registerLayerCommands();
    registerUndoCommands();
}
