// A dialog shaped like the module's preset dialog, built on the host's classes,
// that logs what reaches it.
#pragma once
#include <functional>
#include <string>

#include "mfc/afxwin.h"
#include "hostapi/dialogs.h"
#include "tests/uidriver/driver_ids.h"

class PresetLikeDialog : public CAcUiDialog {
public:
    PresetLikeDialog() : CAcUiDialog(IDD_DRIVER_DIALOG) {}

    CAcUiTrueColorComboBox color;
    // Each handler appends its word and a space, so the string gives the calls in order.
    std::string log;
    std::string savedName;
    // -2 means that OnSave has not run, as distinct from the -1 it stores when no entry is chosen.
    int savedPosition = -2;
    int savedColorIndex = -2;
    bool refuseCancel = false;
    // Taken in OnInitDialog, in screen coordinates, so that tests can still use them after the
    // window is gone.
    RECT windowRect = {};
    POINT clientOrigin = {};
    std::function<void(PresetLikeDialog&)> onInit;
    std::function<void(PresetLikeDialog&)> onSave;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CAcUiDialog::DoDataExchange(pDX);
        // Ties the member to the control in the window, which OnSave relies on when it uses
        // color.m_hWnd.
        DDX_Control(pDX, IDC_COLOR, color);
    }
    BOOL OnInitDialog() override {
        CAdUiBaseDialog::OnInitDialog();
        SetDlgItemText(IDC_NAME, "vorher");
        ::GetWindowRect(m_hWnd, &windowRect);
        ::ClientToScreen(m_hWnd, &clientOrigin);
        // Runs last, so a hook finds the name field already filled.
        if (onInit) {
            onInit(*this);
        }
        // FALSE tells the dialog manager not to set the default focus itself.
        return FALSE;
    }
    void OnOK() override {
        log += "ok ";
        CAcUiDialog::OnOK();
    }
    void OnCancel() override {
        if (refuseCancel) {
            log += "refused ";
            // Returning without the base call leaves the dialog open.
            return;
        }
        log += "cancel ";
        CAcUiDialog::OnCancel();
    }
    void OnSave() {
        log += "save ";
        char text[128];
        // At most 127 characters fit beside the terminator, so a longer name is cut in savedName.
        GetDlgItemText(IDC_NAME, text, sizeof text);
        savedName = text;
        savedPosition = int(::SendMessageA(color.m_hWnd, CB_GETCURSEL, 0, 0));
        AcCmColor chosen;
        color.GetCurrentItemColor(chosen);
        savedColorIndex = chosen.colorIndex();
        // The hook runs before OnOK ends the dialog, while the controls can still be read.
        if (onSave) {
            onSave(*this);
        }
        CAcUiDialog::OnOK();
    }
    void OnHelp() {
        log += "help ";
        ::MessageBoxA(m_hWnd, "Keine Hilfe da", "Achtung !!!", MB_OK | MB_ICONWARNING);
        // Reached only once the message box has been closed.
        log += "after-help ";
    }
    void OnColorChosen() { log += "chosen "; }

    DECLARE_MESSAGE_MAP()
};
