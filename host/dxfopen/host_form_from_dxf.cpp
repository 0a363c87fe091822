#include "dxfopen/host_form_from_dxf.h"
#include "dxf/dxf_host_form.h"
#include "dxfopen/dxf_plain_text.h"
#include "dxfopen/dxf_values.h"

#include <string.h>

namespace {
const size_t kLongestKind = 31; // what the inspection's kind holds
} // namespace

bool hostFormOf(const DxfReadDocument& document, const DxfObject& object, HostForm& form) {
    const DxfGroupStore& groups = document.groups();
    const uint32_t end = object.firstGroup + object.groupCount;
    uint32_t at = object.firstGroup + 1;
    while (at < end &&
           !(groups[at].code == 1001 && strcmp(groups[at].text, kDxfHostFormApp) == 0)) {
        ++at;
    }
    if (++at >= end || groups[at].code != 1000) {
        return false;
    }
    form = HostForm();
    form.kind = groups[at].text;
    if (form.kind.empty() || form.kind.size() > kLongestKind) {
        return false;
    }
    std::string text;
    for (++at; at < end && groups[at].code != 1001; ++at) {
        const int code = groups[at].code;
        if (code == 1010 && at + 1 < end && groups[at + 1].code == 1020) {
            form.points.push_back(
                HostEntityPoint{numberAt(document, at), numberAt(document, at + 1)});
        } else if (code == 1000) {
            text += document.hostText(at);
        }
    }
    form.text = plainTextOfText(text);
    return true;
}
