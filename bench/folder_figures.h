// The figure of LAYERVORGABEORDNER: a folder of 100 drawings of 1,000 objects each
// (make_folder_drawing.py),
// checked and moved, against the host's OPEN and SAVE of the same drawings one
// after the other.
#pragma once

// Prints the figure; false when the target (1.5 times OPEN and SAVE) was missed.
// ok turns false when a step failed, which voids the figure.
bool FolderFigure(bool& ok);
