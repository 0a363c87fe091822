// The command Layervorgabe: opens the preset dialog.
#pragma once

void LayervorgabeCommand();
