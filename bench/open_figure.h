// OPEN of a drawing of 100,000 objects written by ezdxf, against ezdxf.readfile of
// the same file, its peak memory against the file's size, and a SAVE of the opened
// drawing under another name against the bound SAVE keeps for any drawing. The
// drawing and the ezdxf figures lie beside the program (make bench writes them:
// bench/make_open_drawing.py, bench/ezdxf_readfile.py).
#pragma once

struct OpenFigures {
    bool measured;   // false when the drawing or the ezdxf figures are missing
    bool targetsMet; // all three targets
};

OpenFigures OpenAgainstEzdxf(bool& ok);
