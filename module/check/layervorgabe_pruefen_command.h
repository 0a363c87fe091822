// The command LAYERVORGABEPRUEFEN: the objects an existing drawing holds, checked
// against the preset layers of their categories and, when the user agrees, moved
// onto them.
#pragma once

void LayervorgabePruefenCommand();
