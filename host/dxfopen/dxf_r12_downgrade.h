// A drawing of a later release written as one of release 12: what its write-back
// gives, with every object in release 12's form (dxf_r12_form.h), the header's
// release AC1009, and what release 12 cannot hold left out and counted: entities
// of kinds it lacks, the table of block records, the sections of classes and
// objects and any other section of the later release.
#pragma once
#include "dxfwrite/dxf_stream.h"

#include <map>
#include <string>

struct DxfLeftOut {
    // By entity type, or "Abschnitt <name>".
    std::map<std::string, int> counts;
    // "2 SPLINE, 1 ELLIPSE, Abschnitt OBJECTS"; empty when nothing was left out.
    std::string words() const;
};

// text: the drawing's file as its write-back gives it. False when the sink
// refused a write.
bool writeDxfAsRelease12(const std::string& text, DxfSink& sink, DxfLeftOut& leftOut);
