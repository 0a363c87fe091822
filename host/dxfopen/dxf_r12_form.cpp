#include "dxfopen/dxf_r12_form.h"
#include "dxfcodes/dxf_record_codes.h"

#include <stdlib.h>

namespace {
// Groups release 12 has no place for: class markers, owners and reactors, and
// what release 2000 added to every entity and record (plot flag, lineweight,
// plot style, true colour, transparency, materials, a block record's layout).
bool lackedInRelease12(int code) {
    return code == 100 || code == 330 || code == 360 || code == kDxfLayer.plot || code == 340 ||
           code == 347 || code == 348 || code == kDxfEntityLook.lineweight ||
           code == kDxfLayer.plotStyle ||
           (code >= kDxfEntityLook.trueColor && code <= kDxfEntityLook.transparency);
}

bool isCommon(int code) {
    return code == kDxfEntityLook.layer || code == kDxfEntityLook.linetype ||
           code == kDxfEntityLook.color;
}
} // namespace

bool isDxfRelease12Entity(const std::string& type) {
    for (const char* known :
         {"LINE",   "POINT",    "CIRCLE",    "ARC",    "TRACE",    "SOLID",     "TEXT",
          "SHAPE",  "INSERT",   "ATTDEF",    "ATTRIB", "POLYLINE", "VERTEX",    "SEQEND",
          "3DFACE", "VIEWPORT", "DIMENSION", "BLOCK",  "ENDBLK",   "LWPOLYLINE"}) {
        if (type == known) {
            return true;
        }
    }
    return false;
}

void dxfEachObject(const std::string& text,
                   const std::function<void(const std::vector<DxfTextGroup>&)>& take) {
    std::vector<DxfTextGroup> groups;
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
            take(groups);
            groups.clear();
        }
        groups.push_back({code, text.substr(codeEnd + 1, valueSize)});
        at = valueEnd + 1;
    }
    if (!groups.empty()) {
        take(groups);
    }
}

void DxfR12Form::write(const std::string& text) {
    dxfEachObject(text, [this](const std::vector<DxfTextGroup>& groups) { object(groups); });
}

void DxfR12Form::newHandle() {
    if (m_handles) {
        handle(5, m_next++);
    }
}

void DxfR12Form::object(const std::vector<DxfTextGroup>& groups) {
    const std::string& type = groups.front().value;
    if (type == "LWPOLYLINE") {
        polyline(groups);
        return;
    }
    // Release 12 has no entity for these: they keep the classes that readers
    // read them by (without an owner, which release 12 has no record for), with
    // the layer and look before them, where readers of release 12 look.
    if (type == "HATCH" || type == "MTEXT") {
        size_t own = 0;
        for (size_t i = 0, markers = 0; i < groups.size() && !own; ++i) {
            own = groups[i].code == 100 && ++markers == 2 ? i : 0;
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < groups.size(); ++i) {
                const DxfTextGroup& g = groups[i];
                const bool head = i == 0 || (i < own && (g.code == 5 || isCommon(g.code)));
                if (head == (pass == 0) && g.code != 330 && (g.code != 5 || m_handles)) {
                    group(g.code, g.value);
                }
            }
        }
        return;
    }
    bool reactors = false;
    bool attribute = false;
    for (const DxfTextGroup& g : groups) {
        // An application's group of references ({ ... }) goes whole.
        if (g.code == 102) {
            reactors = !g.value.empty() && g.value[0] == '{';
            continue;
        }
        // An attribute's own class of release 2018 has a 71 and 72 of its own (its
        // kind of text and lock); release 12's are the text's, before it.
        if (g.code == 100) {
            attribute = g.value == "AcDbAttribute" || g.value == "AcDbAttributeDefinition";
        }
        if (reactors || lackedInRelease12(g.code) || (g.code == 5 && !m_handles) ||
            (attribute && (g.code == 71 || g.code == 72))) {
            continue;
        }
        group(g.code, g.value);
    }
}

// Its points as VERTEXes of a POLYLINE (with their widths and bulges), on its
// layer, ended by a SEQEND; its elevation as the Z of every point.
void DxfR12Form::polyline(const std::vector<DxfTextGroup>& groups) {
    std::string layer = "0";
    std::string elevation = "0.0";
    group(0, "POLYLINE");
    for (const DxfTextGroup& g : groups) {
        const int c = g.code;
        if (c == 5 && m_handles) {
            group(5, g.value);
        } else if (isCommon(c) || c == 67 || c == 39 || (c >= 210 && c <= 230)) {
            layer = c == kDxfEntityLook.layer ? g.value : layer;
            group(c, g.value);
        } else if (c == 38) {
            elevation = g.value;
        }
    }
    group(66, "1");
    group(10, "0.0");
    group(20, "0.0");
    group(30, elevation);
    for (const DxfTextGroup& g : groups) {
        if (g.code == 70) {
            group(70, g.value);
        } else if (g.code == 43) {
            group(40, g.value);
            group(41, g.value);
        } else if (isDxfExtendedData(g.code)) {
            group(g.code, g.value);
        }
    }
    for (size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i].code != 10 || groups[i + 1].code != 20) {
            continue;
        }
        group(0, "VERTEX");
        newHandle();
        group(kDxfEntityLook.layer, layer);
        group(10, groups[i].value);
        group(20, groups[i + 1].value);
        group(30, elevation);
        for (size_t k = i + 2; k < groups.size() && groups[k].code != 10; ++k) {
            const int c = groups[k].code;
            if (c == 40 || c == 41 || c == 42) {
                group(c, groups[k].value);
            }
        }
    }
    group(0, "SEQEND");
    newHandle();
    group(kDxfEntityLook.layer, layer);
}
