/*
 * Builds the German clause on the reader's repairs: dxfRepairsText passes each count to addRepair,
 * which skips zeros and picks the singular for 1.
 */
#include "dxfopen/dxf_read_repairs.h"

namespace {
void addRepair(std::string& text, uint32_t count, const char* one, const char* many) {
    if (count == 0) {
        return;
    }
    // Empty text marks the first repair, so the lead-in appears once: only tableHeads at 1 gives
    // "; beim Lesen ergänzt: 1 Tabellenkopf".
    text += (text.empty() ? "; beim Lesen erg\xe4nzt: " : ", ") + std::to_string(count) + " " +
            (count == 1 ? one : many);
}
} // namespace

std::string dxfRepairsText(const DxfReadRepairs& repairs) {
    std::string text;
    addRepair(text, repairs.handlesGiven, "Kennung", "Kennungen");
    addRepair(text, repairs.headerVariablesAfterEnd, "Kopfvariable", "Kopfvariablen");
    addRepair(text, repairs.tableHeads, "Tabellenkopf", "Tabellenk\xf6pfe");
    addRepair(text, repairs.recordsOutsideTable, "Tabelleneintrag", "Tabelleneintr\xe4ge");
    addRepair(text, repairs.releaseTaken, "Dateiversion", "Dateiversionen");
    return text;
}
