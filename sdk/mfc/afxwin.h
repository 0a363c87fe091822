// The whole framework layer.
#pragma once
#include "mfc/afx.h"
#include "mfc/afx_wnd.h"
#include "mfc/afx_combobox.h"
#include "mfc/afx_ddx.h"
#include "mfc/afx_dialog.h"

#define __AFXWIN_H__
