// The release of a file of release 2000 or later that lacks its header, and with it
// $ACADVER: it is taken from what the file holds. The sections of classes and
// objects and the table of block records are of release 2000 on; texts that are all
// UTF-8, with at least one character beyond ASCII, are of release 2007 on, whose
// files hold UTF-8 (an earlier file's code page seldom makes bytes UTF-8 takes).
// A file without those is of release 12, whose header may be missing as it is.
#include "dxfread/dxf_document_builder.h"

#include <windows.h>

namespace {
const char kFirstOfClasses[] = "AC1015";
const char kFirstOfUtf8[] = "AC1021";

// Whether some text of the file lies beyond ASCII, and all such texts are UTF-8.
bool holdsUtf8(const DxfGroupStore& groups) {
    bool beyondAscii = false;
    for (uint32_t i = 0; i < groups.size(); ++i) {
        const DxfGroup& group = groups[i];
        bool ascii = true;
        for (uint32_t at = 0; at < group.size && ascii; ++at) {
            ascii = (unsigned char)group.text[at] < 0x80;
        }
        if (ascii) {
            continue;
        }
        if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, group.text, int(group.size), nullptr,
                                0) <= 0) {
            return false;
        }
        beyondAscii = true;
    }
    return beyondAscii;
}
} // namespace

void DxfDocumentBuilder::takeRelease() {
    DxfReadDocument& document = m_document;
    if (document.section("HEADER") ||
        (!document.section("CLASSES") && !document.section("OBJECTS") &&
         !document.table("BLOCK_RECORD"))) {
        return;
    }
    document.m_takenRelease = holdsUtf8(document.m_groups) ? kFirstOfUtf8 : kFirstOfClasses;
    document.m_repairs.releaseTaken = 1;
}
