// The command LAYERVORGABEPRUEFEN: the objects an existing drawing holds, checked
// against the preset layers of their categories and, when the user agrees, moved
// onto them.
#pragma once

// Its global and local name.
inline constexpr char kLayervorgabePruefenCommandName[] = "LAYERVORGABEPRUEFEN";

void LayervorgabePruefenCommand();
