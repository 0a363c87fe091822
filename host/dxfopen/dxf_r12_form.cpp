#include "dxfopen/dxf_r12_form.h"

#include <stdio.h>
#include <stdlib.h>

namespace {
// Groups release 12 has no place for: class markers, owners and reactors, and
// what release 2000 added to every entity and record (plot flag, lineweight,
// plot style, true colour, transparency, materials, a block record's layout).
bool lackedInRelease12(int code) {
    return code == 100 || code == 330 || code == 360 || code == 290 || code == 340 || code == 347 ||
           code == 348 || code == 370 || code == 390 || (code >= 420 && code <= 440);
}

bool isCommon(int code) {
    return code == 8 || code == 6 || code == 62;
}
} // namespace

void DxfR12Form::write(const std::string& text) {
    std::vector<Group> groups;
    size_t at = 0;
    while (at < text.size()) {
        size_t codeEnd = text.find('\n', at);
        if (codeEnd == std::string::npos) {
            break;
        }
        const int code = atoi(text.c_str() + at);
        size_t valueEnd = text.find('\n', codeEnd + 1);
        valueEnd = valueEnd == std::string::npos ? text.size() : valueEnd;
        size_t valueSize = valueEnd - (codeEnd + 1);
        if (valueSize && text[codeEnd + valueSize] == '\r') {
            --valueSize;
        }
        if (code == 0 && !groups.empty()) {
            object(groups);
            groups.clear();
        }
        groups.push_back({code, text.substr(codeEnd + 1, valueSize)});
        at = valueEnd + 1;
    }
    if (!groups.empty()) {
        object(groups);
    }
}

void DxfR12Form::newHandle() {
    if (m_handles) {
        char hex[24];
        snprintf(hex, sizeof hex, "%llX", m_next++);
        group(5, hex);
    }
}

void DxfR12Form::object(const std::vector<Group>& groups) {
    if (groups.front().value == "LWPOLYLINE") {
        polyline(groups);
        return;
    }
    // Release 12 has no entity for these: they keep the classes that readers
    // read them by (without an owner, which release 12 has no record for), with
    // the layer and look before them, where readers of release 12 look.
    const std::string& type = groups.front().value;
    if (type == "HATCH" || type == "MTEXT") {
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < groups.size(); ++i) {
                const Group& g = groups[i];
                const bool first =
                    i == 0 || (g.code == 5 && m_handles) || (isCommon(g.code) && i < 8);
                if (first == (pass == 0) && g.code != 330 && (g.code != 5 || m_handles)) {
                    group(g.code, g.value);
                }
            }
        }
        return;
    }
    bool reactors = false;
    for (const Group& g : groups) {
        // An application's group of references ({ ... }) goes whole.
        if (g.code == 102) {
            reactors = !g.value.empty() && g.value[0] == '{';
            continue;
        }
        if (reactors || lackedInRelease12(g.code) || (g.code == 5 && !m_handles)) {
            continue;
        }
        group(g.code, g.value);
    }
}

// Its points as VERTEXes of a POLYLINE, on its layer, ended by a SEQEND.
void DxfR12Form::polyline(const std::vector<Group>& groups) {
    std::string layer = "0";
    group(0, "POLYLINE");
    for (const Group& g : groups) {
        if (g.code == 5 && m_handles) {
            group(5, g.value);
        } else if (isCommon(g.code)) {
            layer = g.code == 8 ? g.value : layer;
            group(g.code, g.value);
        }
    }
    group(66, "1");
    group(10, "0.0");
    group(20, "0.0");
    group(30, "0.0");
    for (const Group& g : groups) {
        if (g.code == 70) {
            group(70, g.value);
        }
    }
    for (size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i].code != 10 || groups[i + 1].code != 20) {
            continue;
        }
        group(0, "VERTEX");
        newHandle();
        group(8, layer);
        group(10, groups[i].value);
        group(20, groups[i + 1].value);
        group(30, "0.0");
    }
    group(0, "SEQEND");
    newHandle();
    group(8, layer);
}
