// The framework's core: objects, message maps, extension modules and the resource
// chain, file search.
#pragma once
#include "mfc/afx_object.h"
#include "mfc/afx_msgmap.h"
#include "mfc/afx_module.h"
#include "mfc/afx_filefind.h"
