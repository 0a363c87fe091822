// The figures of LAYERVORGABEPRUEFEN on a drawing of 100,000 objects: the check
// against a walk of the same model space that compares each layer with a target
// fixed in advance, the move against setLayer on the same objects, and U of the
// move against the move.
#pragma once

// Prints the figures; false when a target (1.2 times the floor, U no longer than
// the move) was missed. ok
// turns false when a step failed, which voids the figures.
bool CheckFigures(bool& ok);
