// Resource ids shared by the test programs and the resource DLLs of this folder.
#pragma once

#define IDR_ONLY_IN_PROGRAM 700
#define IDR_IN_PROGRAM_AND_DLL 600
#define IDR_ONLY_IN_DLL 800
#define IDR_NOWHERE 900

#define IDD_DLL_DIALOG 500
#define IDC_DLL_EDIT 501
#define IDC_DLL_COMBO 502
#define IDC_DLL_BUTTON 503
#define IDC_DLL_QUIET 504
