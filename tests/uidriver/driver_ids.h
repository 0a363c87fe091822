// Ids of the test templates of the UI driver tests.
#pragma once

#define IDD_DRIVER_DIALOG 300
#define IDC_NAME 203
#define IDC_OTHER_NAME 204
#define IDC_COLOR 209
#define IDC_SAVE 206
#define IDC_HELP_BUTTON 3
