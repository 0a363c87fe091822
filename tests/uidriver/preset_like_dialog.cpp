/*
 * Routes save clicks, help clicks and colour choices to PresetLikeDialog's handlers.
 */
#include "tests/uidriver/preset_like_dialog.h"

BEGIN_MESSAGE_MAP(PresetLikeDialog, CAcUiDialog)
ON_BN_CLICKED(IDC_SAVE, OnSave)
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
ON_CBN_SELCHANGE(IDC_COLOR, OnColorChosen)
END_MESSAGE_MAP()
