// The linetype part of the inspection API.
#include "inspect/host_view_drawing.h"
#include "drawing/database_impl.h"
#include "drawing/linetype_file.h"
#include "drawing/record_info.h"
#include "drawing/working_drawing.h"
#include "drawing/host_side.h"

#include <stdio.h>
#include <string.h>

namespace {
// The index is fetched again on each call, from whichever drawing is the working one then; inOrder
// gives the positions that count and index refer to.
const HostSide::LinetypeIndex& linetypeIndex() {
    return HostSide::index(*HostSide::impl(*workingDrawing()).linetypes);
}

} // namespace

int hostLinetypeCount() {
    return static_cast<int>(linetypeIndex().inOrder.size());
}

bool hostGetLinetypeInfo(const char* name, HostLinetypeInfo* info) {
    // An unknown name yields null, which is answered with false and leaves info untouched.
    const AcDbLinetypeTableRecord* linetype =
        HostSide::impl(*workingDrawing()).linetypeByName(name);
    if (!linetype || !info) {
        return false;
    }
    fillLinetypeInfo(*linetype, info);
    return true;
}

bool hostGetLinetypeInfoAt(int index, HostLinetypeInfo* info) {
    const auto& linetypes = linetypeIndex().inOrder;
    // Valid positions run from 0 to the count less one, so a caller can step upward until false.
    if (index < 0 || index >= static_cast<int>(linetypes.size()) || !info) {
        return false;
    }
    fillLinetypeInfo(*linetypes[index], info);
    return true;
}

bool hostLoadLinetype(const char* name) {
    // Only the fact of success is passed on; the reason for a failed load is dropped here.
    return workingDrawing()->loadLineTypeFile(name, nullptr) == Acad::eOk;
}

const char* hostLinetypeFilePath() {
    return hostLinetypeFile().c_str();
}
