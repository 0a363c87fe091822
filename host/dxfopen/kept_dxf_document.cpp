#include "dxfopen/kept_dxf_document.h"

std::string KeptDxfDocument::lackedOnSave() const {
    return "Bl\xf6"
           "cke, Objekte anderer Arten und die \xfc"
           "brigen Inhalte der ge\xf6"
           "ffneten Datei";
}

bool KeptDxfDocument::writeBack(const AcDbDatabase&, DrawingFileSink&) const {
    return false;
}
