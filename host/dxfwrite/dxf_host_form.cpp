#include "dxfwrite/dxf_host_form.h"
#include "dxfcodes/dxf_record_codes.h"
#include "dxfwrite/dxf_text_values.h"

#include <string.h>

const char kDxfHostFormApp[] = "HOSTBEFEHL";

namespace {
// The commands whose entities OPEN tells by their DXF type (and dimension type)
// alone, with every point.
const char* const kKindsOfTheirOwnForm[] = {
    "LINE",       "TEXT",      "MTEXT",       "HATCH",      "CIRCLE",      "DIMLINEAR",
    "DIMALIGNED", "DIMRADIUS", "DIMDIAMETER", "DIMANGULAR", "DIMORDINATE", "DIMARC",
};
} // namespace

bool dxfFormHoldsEntity(const HostEntityInfo& entity) {
    for (const char* kind : kKindsOfTheirOwnForm) {
        if (strcmp(kind, entity.kind) == 0) {
            if (strcmp(kind, "TEXT") == 0) {
                return fitsTextEntity(entity.text);
            }
            // An MTEXT's box is saved from its upper left corner on.
            return strcmp(kind, "MTEXT") != 0 || entity.pointCount < 2 ||
                   (entity.x[0] <= entity.x[1] && entity.y[0] >= entity.y[1]);
        }
    }
    return false;
}

void writeHostForm(DxfStream& dxf, const HostEntityInfo& entity) {
    dxf.text(kDxfExtendedData.application, kDxfHostFormApp);
    dxf.text(kDxfExtendedData.string, entity.kind);
    for (int i = 0; i < entity.pointCount; ++i) {
        dxf.point(kDxfExtendedData.point, entity.x[i], entity.y[i]);
    }
    // A string of extended data holds at most 255 bytes; OPEN joins the chunks
    // before it reads the carets, so a chunk may end anywhere.
    const std::string text = textContents(entity.text);
    for (size_t start = 0; start < text.size(); start += kDxfTextChunk) {
        dxf.text(kDxfExtendedData.string, text.substr(start, kDxfTextChunk));
    }
}
