/*
 * Records drawing and layer id together, and gives the empty mark when host services or working
 * drawing are absent.
 */
#include "reactor/current_layer_mark.h"

CurrentLayerMark MarkCurrentLayer() {
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    AcDbDatabase* drawing = services ? services->workingDatabase() : nullptr;
    return drawing ? CurrentLayerMark{drawing, drawing->clayer()} : CurrentLayerMark();
}
