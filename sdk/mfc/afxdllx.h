// What an extension DLL's entry point needs.
#pragma once
#include "mfc/afx_module.h"
