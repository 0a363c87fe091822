// OPEN of a drawing of 100,000 objects written by ezdxf, against ezdxf.readfile of
// the same file, its peak memory against the file's size, a SAVE of the opened
// drawing under another name against the bound SAVE keeps for any drawing, and
// OPEN of the same drawing as binary DXF against the ASCII file, with its peak
// against its own size. The drawings and the ezdxf figures lie beside the program
// (make bench writes them: bench/make_open_drawing.py, bench/ezdxf_readfile.py).
#pragma once

struct OpenFigures {
    bool measured;   // false when the drawing or the ezdxf figures are missing
    bool targetsMet; // all five targets
};

OpenFigures OpenAgainstEzdxf(bool& ok);

// The program run with --open-peak DRAWING: one OPEN as the process's first large
// step, its peak written beside the program for the process that started it; 0
// when it was measured.
int OpenPeakInThisProcess(const char* drawing);
