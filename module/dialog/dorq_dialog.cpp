#include "dialog/dorq_dialog.h"

#include <shellapi.h>
#include <stdio.h>
#include <string.h>
#include <vector>

#include "hostapi/cmdline.h"
#include "presets/preset_file.h"
#include "presets/preset_names.h"

// One preset value and the control that shows it.
struct PresetField {
    int controlId;
    const char* section;
    const char* key;
};

namespace {

// In the order the dialog reads them: the three names, then the three colours.
const PresetField kFields[] = {
    {IDC_HATCH_NAME, kHatchSection, kLayerNameKey},
    {IDC_DIMENSION_NAME, kDimensionSection, kLayerNameKey},
    {IDC_TEXT_NAME, kTextSection, kLayerNameKey},
    {IDC_HATCH_COLOR, kHatchSection, kLayerColorKey},
    {IDC_DIMENSION_COLOR, kDimensionSection, kLayerColorKey},
    {IDC_TEXT_COLOR, kTextSection, kLayerColorKey},
};

bool IsNameField(const PresetField& field) {
    return strcmp(field.key, kLayerNameKey) == 0;
}

// Texts in Windows-1252; a hex escape is closed by ending the literal.
const char kHelpFile[] = "clayerbefehl.html";
const char kHelpMissing[] = "Hilfe Datei nicht gefunden ! Bitte \xFC"
                            "berpr\xFC"
                            "fen Sie den Supportpfad";
const char kSaveFailedCaption[] = "Achtung !!!";

std::string SaveFailedText(const std::string& path) {
    return "Die Layervorgaben konnten nicht gespeichert werden:\n" + path +
           "\n\nBitte pr\xFC"
           "fen Sie, ob die Datei schreibgesch\xFC"
           "tzt oder gesperrt ist.";
}

} // namespace

IMPLEMENT_DYNAMIC(CDorq_Dialog, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDorq_Dialog, CAcUiDialog)
ON_BN_CLICKED(IDC_SAVE, OnBnClickedSave)
ON_BN_CLICKED(IDC_HELP_BUTTON, OnBnClickedHelp)
ON_CBN_SELCHANGE(IDC_HATCH_COLOR, OnCbnSelchangeHatchColor)
ON_CBN_EDITCHANGE(IDC_DIMENSION_COLOR, OnCbnEditchangeDimensionColor)
ON_EN_CHANGE(IDC_DIMENSION_NAME, OnEnChangeDimensionName)
ON_EN_CHANGE(IDC_TEXT_NAME, OnEnChangeTextName)
ON_BN_CLICKED(IDCANCEL, OnBnClickedCancel)
END_MESSAGE_MAP()

CDorq_Dialog::CDorq_Dialog(CWnd* pParent) : CAcUiDialog(CDorq_Dialog::IDD, pParent, nullptr) {}

CDorq_Dialog::~CDorq_Dialog() {}

void CDorq_Dialog::DoDataExchange(CDataExchange* pDX) {
    CAcUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HATCH_COLOR, m_hatchColorBox);
    DDX_Control(pDX, IDC_DIMENSION_COLOR, m_dimensionColorBox);
    DDX_Control(pDX, IDC_TEXT_COLOR, m_textColorBox);
}

BOOL CDorq_Dialog::OnInitDialog() {
    CAdUiBaseDialog::OnInitDialog();
    m_presetFilePath = GetPresetFilePath();
    if (!PresetFileExists(m_presetFilePath)) {
        return FALSE;
    }
    for (const PresetField& field : kFields) {
        SetControlText(field.controlId,
                       ReadPresetValue(m_presetFilePath, field.section, field.key));
    }
    // False: the dialog manager leaves the keyboard focus where it is.
    return FALSE;
}

void CDorq_Dialog::OnBnClickedSave() {
    // Every write is attempted even after one has failed, so that as much as
    // possible reaches the file; the dialog closes only when all of them did.
    bool saved = true;
    for (const PresetField& field : kFields) {
        if (IsNameField(field) && !WritePresetValue(m_presetFilePath, field.section, field.key,
                                                    ControlText(field.controlId))) {
            saved = false;
        }
    }
    for (const PresetField& field : kFields) {
        if (!IsNameField(field) && !SaveColor(field)) {
            saved = false;
        }
    }
    if (!saved) {
        ::MessageBoxA(m_hWnd, SaveFailedText(m_presetFilePath).c_str(), kSaveFailedCaption,
                      MB_OK | MB_ICONWARNING);
        return;
    }
    CAcUiDialog::OnOK();
}

// The first two places of the colour list are not indexed colours; a colour is
// stored only from the third place on, and otherwise the file keeps its value.
bool CDorq_Dialog::SaveColor(const PresetField& field) {
    CAcUiTrueColorComboBox& box = ColorBox(field.controlId);
    AcCmColor color = box.GetCurrentItemColor();
    int position = int(::SendMessageA(box.m_hWnd, CB_GETCURSEL, 0, 0));
    if (field.controlId == IDC_DIMENSION_COLOR) {
        acutPrintf("zeilennummer ist %d \n", position);
    }
    char index[16];
    snprintf(index, sizeof index, "%d", int(color.colorIndex()));
    if (position > 1) {
        return WritePresetValue(m_presetFilePath, field.section, field.key, index);
    }
    return true;
}

CAcUiTrueColorComboBox& CDorq_Dialog::ColorBox(int controlId) {
    switch (controlId) {
    case IDC_HATCH_COLOR:
        return m_hatchColorBox;
    case IDC_DIMENSION_COLOR:
        return m_dimensionColorBox;
    default:
        return m_textColorBox;
    }
}

void CDorq_Dialog::OnBnClickedHelp() {
    HINSTANCE result = ::ShellExecuteA(m_hWnd, nullptr, kHelpFile, nullptr, nullptr, SW_SHOWNORMAL);
    if (INT_PTR(result) <= 32) {
        acedAlert(kHelpMissing);
    }
}

void CDorq_Dialog::OnBnClickedCancel() {
    CDialog::OnCancel();
}

// The changes are read only when saving; these entries keep the notifications
// from the base maps.
void CDorq_Dialog::OnCbnSelchangeHatchColor() {}

void CDorq_Dialog::OnCbnEditchangeDimensionColor() {}

void CDorq_Dialog::OnEnChangeDimensionName() {}

void CDorq_Dialog::OnEnChangeTextName() {}

std::string CDorq_Dialog::ControlText(int id) const {
    HWND control = ::GetDlgItem(m_hWnd, id);
    int length = control ? ::GetWindowTextLengthA(control) : 0;
    std::vector<char> text(size_t(length) + 1, '\0');
    if (control) {
        ::GetWindowTextA(control, text.data(), length + 1);
    }
    return text.data();
}

void CDorq_Dialog::SetControlText(int id, const std::string& text) {
    ::SetDlgItemTextA(m_hWnd, id, text.c_str());
}
