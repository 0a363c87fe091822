// Resource ids of the module: the preset dialog and its controls, the string table.
#pragma once

#define IDS_MODULE_NAME 100

#define IDD_LAYERVORGABE 103

// The help button keeps the number 3 that its template gives it.
#define IDC_HELP_BUTTON 3
#define IDC_HATCH_NAME 203
#define IDC_DIMENSION_NAME 204
#define IDC_TEXT_NAME 205
#define IDC_SAVE 206
#define IDC_HATCH_COLOR 209
#define IDC_DIMENSION_COLOR 210
#define IDC_TEXT_COLOR 212
