// The figure of a project's preset file: a preset command cycle with
// Projektvorgaben=1 in the installation's file and a clayer.ini in the drawing's
// folder, against the floor with the same look-up added.
#pragma once

// Prints the figure's line; the ratio, or 0 when the scene could not be made.
// Leaves the installation's file as it found it and the working drawing new.
double ProjectPresetsAgainstFloor(bool& ok);
