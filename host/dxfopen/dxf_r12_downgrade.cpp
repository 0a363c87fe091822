/*
 * Rewrites the text of a DXF file as release 12 and records what is dropped on the way. The text
 * is gone through twice: first to count the handles its light polylines will need, because the
 * header with the handle seed is written before the entities, then to write. In the second pass
 * the section last begun decides whether an object goes to the DxfR12Form or is dropped. Dropped
 * sections and entities are entered in DxfLeftOut, whose words makes a readable list of them.
 */
#include "dxfopen/dxf_r12_downgrade.h"
#include "dxfopen/dxf_r12_form.h"

#include <stdlib.h>

// The entities by type, then the sections.
std::string DxfLeftOut::words() const {
    std::string entities, sections;
    for (const auto& kind : counts) {
        // The prefix is 10 characters long and is put there by writeDxfAsRelease12. Three SPLINEs
        // and the section OBJECTS give "3 SPLINE, Abschnitt OBJECTS"; a section's count is not
        // shown.
        const bool section = kind.first.compare(0, 10, "Abschnitt ") == 0;
        std::string& text = section ? sections : entities;
        text += (text.empty() ? "" : ", ") +
                (section ? kind.first : std::to_string(kind.second) + " " + kind.first);
    }
    return entities.empty() || sections.empty() ? entities + sections : entities + ", " + sections;
}

namespace {
bool isAnObjectSection(const std::string& name) {
    return name == "TABLES" || name == "BLOCKS" || name == "ENTITIES";
}

// The handles the parts of its light polylines take as a POLYLINE's.
unsigned long long polylineParts(const std::string& text) {
    unsigned long long parts = 0;
    dxfEachObject(text, [&](const std::vector<DxfTextGroup>& groups) {
        if (groups.front().value != "LWPOLYLINE") {
            return;
        }
        // One beyond the vertices, for the SEQEND that closes a POLYLINE: four groups 10 give 5.
        ++parts;
        for (const DxfTextGroup& g : groups) {
            parts += g.code == 10;
        }
    });
    return parts;
}

// The header with release 12's version and the handle seed above the parts.
void writeHeader(DxfR12Form& form, const std::vector<DxfTextGroup>& groups,
                 unsigned long long& next, unsigned long long parts) {
    for (size_t i = 0; i < groups.size(); ++i) {
        const DxfTextGroup& g = groups[i];
        // A 9 that is the last group has no value to read and is copied like the rest.
        const bool valued = i + 1 < groups.size() && g.code == 9;
        if (valued && g.value == "$ACADVER") {
            form.group(9, g.value);
            form.group(1, "AC1009");
            ++i;
        } else if (valued && g.value == "$HANDSEED") {
            next = strtoull(groups[i + 1].value.c_str(), nullptr, 16);
            form.group(9, g.value);
            // Seed 2F is 47; with 5 parts it becomes 52, hexadecimal 34, which leaves room for
            // handles from next on.
            form.handle(5, next + parts);
            ++i;
        } else {
            form.group(g.code, g.value);
        }
    }
}
} // namespace

bool writeDxfAsRelease12(const std::string& text, DxfSink& sink, DxfLeftOut& leftOut) {
    DxfStream out(sink);
    const unsigned long long parts = polylineParts(text);
    unsigned long long next = 0;
    DxfR12Form form(out, true, next);
    std::string section;
    bool skippedSection = false, skippedTable = false;
    dxfEachObject(text, [&](const std::vector<DxfTextGroup>& groups) {
        const std::string& type = groups.front().value;
        if (type == "SECTION") {
            section = groups.size() > 1 ? groups[1].value : std::string();
            skippedSection = section != "HEADER" && !isAnObjectSection(section);
            if (skippedSection) {
                leftOut.counts["Abschnitt " + section] = 1;
            } else if (section == "HEADER") {
                // Header variables have no group 0 of their own, so they arrive together in the
                // SECTION object.
                writeHeader(form, groups, next, parts);
            } else {
                form.object(groups);
            }
            return;
        }
        // The ENDSEC of a dropped section goes with it, or it would end a section that was not
        // begun.
        if (type == "ENDSEC" && skippedSection) {
            skippedSection = false;
            return;
        }
        if (skippedSection) {
            return;
        }
        if (type == "TABLE") {
            // Release 12 has no BLOCK_RECORD table. It is dropped from TABLE to ENDTAB and not
            // entered in leftOut.
            skippedTable = groups.size() > 1 && groups[1].value == "BLOCK_RECORD";
        }
        if (skippedTable) {
            skippedTable = type != "ENDTAB";
            return;
        }
        const bool entity = section == "BLOCKS" || section == "ENTITIES";
        if (entity && type != "ENDSEC" && !isDxfRelease12Entity(type)) {
            ++leftOut.counts[type];
            return;
        }
        form.object(groups);
    });
    return out.finish();
}
