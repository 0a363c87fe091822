// The command Layervorgabe: opens the preset dialog.
#pragma once

// Its global and local name; the host compares command names without regard to case.
inline constexpr char kLayervorgabeCommandName[] = "Layervorgabe";

void LayervorgabeCommand();
