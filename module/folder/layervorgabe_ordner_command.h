// The command LAYERVORGABEORDNER: every drawing of a folder checked, and with
// Verschieben tidied and saved back, each read into a database of its own; the
// opened drawing stays as it is. A report lies beside the drawings afterwards.
#pragma once

void LayervorgabeOrdnerCommand();
