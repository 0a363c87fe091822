#include "dxfopen/host_form_from_dxf.h"
#include "dxfcodes/dxf_record_codes.h"
#include "dxfwrite/dxf_host_form.h"
#include "dxfopen/dxf_plain_text.h"
#include "dxfopen/dxf_values.h"
#include "dxfopen/saved_shape.h"

#include <math.h>
#include <string.h>

namespace {
const size_t kLongestKind = 31; // what the inspection's kind holds
const double kSamePlace = 1e-6;

// Where the host's SAVE puts the entity of that form in group 10, or false for a
// form whose group 10 tells nothing of it (a block reference, a hatch).
bool placeOf(const HostForm& form, DxfPoint& place) {
    const EntityShape shape = savedShape(form.kind, form.points, form.text);
    switch (shape.kind) {
    case EntityShape::kDimension:
        place = shape.definition;
        return true;
    case EntityShape::kInsert:
    case EntityShape::kHatch:
        return false;
    default:
        if (shape.parts.empty()) {
            return false;
        }
        place = shape.parts.front().p[0];
        return true;
    }
}

// An entity moved or changed by another program after the host saved it no longer
// lies where its form says: then the file's own groups tell what it is.
bool stillInPlace(const DxfReadDocument& document, const DxfObject& object, const HostForm& form) {
    DxfPoint place = {0, 0};
    if (!placeOf(form, place)) {
        return true;
    }
    return fabs(groupNumber(document, object, 10, place.x) - place.x) < kSamePlace &&
           fabs(groupNumber(document, object, 20, place.y) - place.y) < kSamePlace;
}
} // namespace

bool hostFormOf(const DxfReadDocument& document, const DxfObject& object, HostForm& form) {
    const DxfGroupStore& groups = document.groups();
    const uint32_t end = object.firstGroup + object.groupCount;
    uint32_t at = object.firstGroup + 1;
    while (at < end && !(groups[at].code == kDxfExtendedData.application &&
                         strcmp(groups[at].text, kDxfHostFormApp) == 0)) {
        ++at;
    }
    if (++at >= end || groups[at].code != kDxfExtendedData.string) {
        return false;
    }
    form = HostForm();
    form.kind = groups[at].text;
    if (form.kind.empty() || form.kind.size() > kLongestKind) {
        return false;
    }
    std::string text;
    for (++at; at < end && groups[at].code != kDxfExtendedData.application; ++at) {
        const int code = groups[at].code;
        if (code == kDxfExtendedData.point && at + 1 < end &&
            groups[at + 1].code == kDxfExtendedData.pointY) {
            form.points.push_back(
                HostEntityPoint{numberAt(document, at), numberAt(document, at + 1)});
        } else if (code == kDxfExtendedData.string) {
            text += document.hostText(at);
        }
    }
    form.text = plainTextOfText(text);
    return stillInPlace(document, object, form);
}
