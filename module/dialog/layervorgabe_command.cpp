/*
 * Runs the preset dialog modally; the command returns once it closes.
 */
#include "dialog/layervorgabe_command.h"

#include "dialog/dorq_dialog.h"

void LayervorgabeCommand() {
    CDorq_Dialog dialog(nullptr);
    dialog.DoModal();
}
