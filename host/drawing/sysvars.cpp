// System variables. The drawing knows CLAYER, the current layer's name, which may
// be set, and DWGNAME and DWGPREFIX, the drawing's file name and folder, and
// DWGTITLED, 1 when the drawing has a file of its own (else DWGPREFIX is only the
// current folder), which may only be read.
#include "hostapi/sysvars.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_name.h"
#include "drawing/result_buffers.h"
#include "drawing/working_drawing.h"
#include "drawing/host_side.h"

#include <string.h>

namespace {
bool isClayer(const char* name) {
    return name && lstrcmpiA(name, "CLAYER") == 0;
}
} // namespace

int acedGetVar(const char* name, resbuf* result) {
    if (!result || !name) {
        return RTERROR;
    }
    AcDbDatabase* drawing = workingDrawing();
    if (lstrcmpiA(name, "DWGNAME") == 0) {
        return setResultText(result, drawingFileName(*drawing).c_str()) ? RTNORM : RTERROR;
    }
    if (lstrcmpiA(name, "DWGPREFIX") == 0) {
        return setResultText(result, drawingFolder(*drawing).c_str()) ? RTNORM : RTERROR;
    }
    if (lstrcmpiA(name, "DWGTITLED") == 0) {
        setResultShort(result, drawingTitled(*drawing) ? 1 : 0);
        return RTNORM;
    }
    if (!isClayer(name)) {
        return RTERROR;
    }
    AcDbLayerTableRecord* current = HostSide::impl(*drawing).layerById(drawing->clayer());
    const char* layerName = nullptr;
    if (!current || current->getName(layerName) != Acad::eOk) {
        return RTERROR;
    }
    return setResultText(result, layerName) ? RTNORM : RTERROR;
}

int acedSetVar(const char* name, const resbuf* value) {
    if (!value || !isClayer(name) || value->restype != RTSTR || !value->resval.rstring) {
        return RTERROR;
    }
    AcDbDatabase* drawing = workingDrawing();
    AcDbLayerTableRecord* layer = HostSide::impl(*drawing).layerByName(value->resval.rstring);
    if (!layer) {
        return RTERROR;
    }
    return drawing->setClayer(layer->objectId()) == Acad::eOk ? RTNORM : RTERROR;
}
