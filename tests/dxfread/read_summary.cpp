/*
 * Turns a tab-separated summary file and a parsed DXF document into text lines of the same form,
 * so that the two lists can be compared as strings. For the file, readSummary splits the text into
 * rows of fields and summaryLines picks the rows of one kind. For the document, documentLines
 * walks the header, tables, blocks or entities and builds the rows itself. Both sides end in join,
 * so equal facts give equal lines. No state is kept between calls.
 */
#include "tests/dxfread/read_summary.h"
#include "tests/support/test_files.h"

#include <map>
#include <stdio.h>
#include <string.h>

namespace {
// Upper case, with no prefix and no leading zeros: 31 gives "1F" and 0 gives "0".
std::string hex(unsigned long long value) {
    char text[32];
    snprintf(text, sizeof text, "%llX", value);
    return text;
}

// The tab stands before each part except the first, so an empty list gives "". Empty parts keep
// their tabs, which holds the later fields in their columns.
std::string join(const std::vector<std::string>& parts) {
    std::string line;
    for (size_t at = 0; at < parts.size(); ++at) {
        line += (at ? "\t" : "") + parts[at];
    }
    return line;
}

std::string groupValue(const DxfReadDocument& document, const DxfObject& object, int code,
                       const std::string& missing) {
    // The default stands in for an absent group only; a group that is there with an empty text
    // does not get it.
    uint32_t group = document.findGroup(object, code);
    return group == kDxfNoGroup ? missing : document.hostText(group);
}

// An MTEXT's text is its group 3 chunks and then its group 1.
std::string entityText(const DxfReadDocument& document, const DxfObject& object) {
    std::string raw;
    std::string last;
    for (uint32_t at = object.firstGroup; at < object.firstGroup + object.groupCount; ++at) {
        const DxfGroup& group = document.groups()[at];
        // DXF puts extended data, codes 1000 and up, behind an entity's own groups, so no text
        // chunk follows.
        if (group.code >= 1000) {
            break;
        }
        // Group 1 is held apart, so its place among the chunks does not matter. Groups 3 "ab", 3
        // "cd" and 1 "e" give "abcde".
        if (group.code == 3) {
            raw.append(group.text, group.size);
        } else if (group.code == 1) {
            last.assign(group.text, group.size);
        }
    }
    // The pieces are joined first and passed in one call, so a byte sequence split over two chunks
    // reaches hostText whole.
    return document.hostText(raw + last);
}

// A group 1001 names an application, and the groups after it belong to that application until the
// next 1001. The strings are joined with "|". An entity without the section and one whose section
// has no strings both give no text, so found tells them apart.
std::string xdataStrings(const DxfReadDocument& document, const DxfObject& object,
                         const char* application, bool& found) {
    std::string strings;
    bool inside = false;
    found = false;
    for (uint32_t at = object.firstGroup; at < object.firstGroup + object.groupCount; ++at) {
        const DxfGroup& group = document.groups()[at];
        if (group.code == 1001) {
            inside = strcmp(group.text, application) == 0;
            found = found || inside;
        } else if (inside && group.code == 1000) {
            strings += (strings.empty() ? "" : "|") + std::string(group.text, group.size);
        }
    }
    return document.hostText(strings);
}
} // namespace

std::vector<std::vector<std::string>> readSummary(const std::string& path) {
    std::vector<std::vector<std::string>> lines;
    const std::string text = dorq_test::ReadRawFile(path);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // On a last line without a newline, end is npos; the count is then far too large and
        // substr cuts it to what is left.
        std::string line = text.substr(start, end - start);
        std::vector<std::string> fields;
        size_t from = 0;
        for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
            fields.push_back(line.substr(from, tab - from));
            from = tab + 1;
        }
        // Runs for each line, so a row has at least one field, and a line that ends in a tab gets
        // an empty last one.
        fields.push_back(line.substr(from));
        lines.push_back(fields);
        // Without the test for npos, end + 1 would wrap to 0 and the loop would start again at the
        // top. A newline at the very end adds no extra row.
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

std::vector<std::string> summaryLines(const std::vector<std::vector<std::string>>& summary,
                                      const std::string& kind) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& fields : summary) {
        if (!fields.empty() && fields[0] == kind) {
            // The kind itself is dropped: the fields layer, 0, 7, Continuous become "0", "7" and
            // "Continuous" with tabs between.
            lines.push_back(join(std::vector<std::string>(fields.begin() + 1, fields.end())));
        }
    }
    return lines;
}

// Header, layer, ltype and block have their own branches. Any other kind goes through the entity
// walk, so an unknown one gives an empty list and no error.
std::vector<std::string> documentLines(const DxfReadDocument& document, const std::string& kind) {
    std::vector<std::string> lines;
    const std::vector<DxfObject>& objects = document.objects();
    if (kind == "header") {
        for (const char* name : {"$ACADVER", "$DWGCODEPAGE", "$HANDSEED", "$CLAYER"}) {
            // A variable the drawing lacks gives no line at all, not a line with an empty value.
            if (document.headerVariable(name)) {
                lines.push_back(join({name, document.hostText(document.headerText(name))}));
            }
        }
    } else if (kind == "layer" || kind == "ltype") {
        const DxfTable* table = document.table(kind == "layer" ? "LAYER" : "LTYPE");
        for (uint32_t at = 0; table && at < table->recordCount; ++at) {
            const DxfObject& record = objects[table->firstRecord + at];
            if (kind == "layer") {
                // The colour goes through atoi and back to text, so padding such as "  7" becomes
                // "7" while a minus sign stays.
                lines.push_back(
                    join({groupValue(document, record, 2, ""),
                          std::to_string(atoi(groupValue(document, record, 62, "7").c_str())),
                          groupValue(document, record, 6, "Continuous")}));
            } else {
                lines.push_back(groupValue(document, record, 2, ""));
            }
        }
    } else if (kind == "block") {
        for (const DxfBlock& block : document.blocks()) {
            std::string name = document.hostText(document.name(objects[block.blockObject]));
            // Compares 12 characters without regard to case, so numbered layouts such as
            // "*Paper_Space0" are skipped too.
            if (_strnicmp(name.c_str(), "*Model_Space", 12) == 0 ||
                _strnicmp(name.c_str(), "*Paper_Space", 12) == 0 ||
                _strnicmp(name.c_str(), "$Model_Space", 12) == 0 ||
                _strnicmp(name.c_str(), "$Paper_Space", 12) == 0) {
                continue;
            }
            std::string handles;
            for (uint32_t at = 0; at < block.entityCount; ++at) {
                const DxfObject& entity = objects[block.firstEntity + at];
                // ezdxf lists the parts of an entity with the entity.
                if (!document.isPartOfPrevious(entity)) {
                    handles += (handles.empty() ? "" : " ") + hex(document.handle(entity));
                }
            }
            lines.push_back(join({name, handles}));
        }
    } else {
        // The map is ordered, so the count lines come out sorted by type and then layer, whatever
        // the order in the drawing.
        std::map<std::pair<std::string, std::string>, int> counts;
        DxfObjectRange entities = document.entities();
        for (uint32_t at = 0; at < entities.count; ++at) {
            const DxfObject& entity = objects[entities.first + at];
            const std::string type = document.type(entity);
            if (document.isPartOfPrevious(entity) || document.inPaperSpace(entity)) {
                continue;
            }
            const std::string handle = hex(document.handle(entity));
            const std::string layer =
                entity.layerGroup == kDxfNoGroup ? "0" : document.hostText(entity.layerGroup);
            ++counts[{type, layer}];
            if (kind == "entity") {
                // The dash keeps the line at four fields when the entity names no owner.
                std::string owner =
                    entity.ownerGroup == kDxfNoGroup ? "-" : hex(document.owner(entity));
                lines.push_back(join({handle, type, layer, owner}));
            } else if (kind == "text" && (type == "TEXT" || type == "MTEXT")) {
                lines.push_back(join({handle, entityText(document, entity)}));
            } else if (kind == "xdata") {
                bool found = false;
                std::string strings = xdataStrings(document, entity, "DORQ", found);
                // Decided by found and not by the text, so a section without strings still gives a
                // line with an empty last field.
                if (found) {
                    lines.push_back(join({handle, "DORQ", strings}));
                }
            }
        }
        if (kind == "count") {
            for (const auto& count : counts) {
                lines.push_back(
                    join({count.first.first, count.first.second, std::to_string(count.second)}));
            }
        }
    }
    return lines;
}
