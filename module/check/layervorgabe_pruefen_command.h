// The command LAYERVORGABEPRUEFEN: the objects an existing drawing holds, checked
// against the preset layers of their categories and, when the user agrees, moved
// onto them.
#pragma once

void LayervorgabePruefenCommand();
// -LAYERVORGABEPRUEFEN, its form for scripts: the action and the categories asked
// first, then the report and, for Verschieben, the move, without a question.
void LayervorgabePruefenCmdlineCommand();
