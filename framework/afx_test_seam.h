// What the tests ask of the framework beyond its headers. A plug-in compiles
// against sdk/mfc/ alone and never sees this one.
#pragma once
#include "mfc/afx_export.h"

// Makes the next AfxInitExtensionModule fail as for an unusable module, so that a
// test can see what a module does when its initialisation fails.
MFCLAYER_API void AfxTestFailNextExtensionInit();
