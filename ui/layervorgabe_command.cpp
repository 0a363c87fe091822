/*
 * Runs CDorq_Dialog modally with a null parent and ignores its result.
 */
#include "ui/layervorgabe_command.h"

#include "ui/dorq_dialog.h"

void LayervorgabeCommand() {
    CDorq_Dialog dialog(nullptr);
    dialog.DoModal();
}
