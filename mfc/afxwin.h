// The whole framework layer.
#pragma once
#include "mfc/afx.h"
