#include "dialog/dorq_dialog.h"

#include <stdio.h>
#include <string.h>
#include <vector>

#include "dialog/help_page.h"
#include "dialog/typed_field_check.h"
#include "layers/layer_name_check.h"
#include "hostapi/cmdline.h"
#include "presets/preset_color.h"
#include "presets/preset_file.h"
#include "presets/preset_file_in_force.h"
#include "presets/preset_file_update.h"
#include "presets/preset_names.h"
#include "presets/preset_save_failure.h"
#include "presets/preset_save_place.h"

// One preset value, the control that shows it and the label of its row.
struct PresetField {
    int controlId;
    const char* section;
    const char* key;
    const char* label;
};

namespace {

// In the order the dialog reads them: the three names, then the three colours.
const PresetField kFields[] = {
    {IDC_HATCH_NAME, kHatchSection, kLayerNameKey, "Schraffur"},
    {IDC_DIMENSION_NAME, kDimensionSection, kLayerNameKey, "Bemassung"},
    {IDC_TEXT_NAME, kTextSection, kLayerNameKey, "Text"},
    {IDC_HATCH_COLOR, kHatchSection, kLayerColorKey, "Schraffur"},
    {IDC_DIMENSION_COLOR, kDimensionSection, kLayerColorKey, "Bemassung"},
    {IDC_TEXT_COLOR, kTextSection, kLayerColorKey, "Text"},
};

std::wstring WideLabel(const char* label) {
    wchar_t wide[64] = {};
    MultiByteToWideChar(CP_ACP, 0, label, -1, wide, 63);
    return wide;
}

bool IsNameField(const PresetField& field) {
    return strcmp(field.key, kLayerNameKey) == 0;
}

// Texts in Windows-1252; a hex escape is closed by ending the literal.
const char kHelpMissing[] = "Hilfe Datei nicht gefunden ! Bitte \xFC"
                            "berpr\xFC"
                            "fen Sie den Supportpfad";
const char kWarningCaption[] = "Achtung !!!";

// The dialog's timer that looks at the program started for the help page.
const UINT_PTR kHelpWatchTimer = 1;
const UINT kHelpWatchMilliseconds = 100;

std::string SaveFailedText(const std::string& path, const SaveFailureCause& cause) {
    return "Die Layervorgaben konnten nicht gespeichert werden:\n" + path + "\n\n" +
           SaveFailureWords(cause);
}

const size_t kFieldCount = sizeof kFields / sizeof kFields[0];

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
    const PresetFileChoice& choice = PresetFileForCommand();
    m_place = choice.place;
    m_presetFilePath = m_place.path;
    if (ChoiceNamesFile(choice)) {
        ::SetWindowTextA(m_hWnd, PlaceCaption(m_place).c_str());
    }
    // A choice made just now has searched for the file already; one made at the
    // command's start, before the box that led here, is searched for again.
    if (!(choice.fresh ? choice.found : PresetFileExists(m_presetFilePath))) {
        return FALSE;
    }
    for (size_t i = 0; i < kFieldCount; ++i) {
        const PresetField& field = kFields[i];
        m_shownValues[i] = ReadPresetValue(m_presetFilePath, field.section, field.key);
        SetControlText(field.controlId, IsNameField(field) ? m_shownValues[i]
                                                           : PresetColourDigits(m_shownValues[i]));
    }
    // False: the dialog manager leaves the keyboard focus where it is.
    return FALSE;
}

void CDorq_Dialog::OnBnClickedSave() {
    // A name the host would refuse can never become a layer: nothing is stored.
    for (const PresetField& field : kFields) {
        if (IsNameField(field) && RefusedForCodePage(field)) {
            return;
        }
    }
    for (size_t i = 0; i < kFieldCount; ++i) {
        const PresetField& field = kFields[i];
        if (IsNameField(field)) {
            const std::string name = ControlText(field.controlId);
            std::string refusal =
                IsBlankLayerName(name)
                    ? (WouldStoreBlank(i, name) ? BlankLayerNameText(field.label) : std::string())
                    : RefusedLayerNameText(field.label, name);
            if (!refusal.empty()) {
                RefuseField(field, refusal);
                return;
            }
        }
    }
    // A typed colour counts as the pick of that colour; every one is judged before
    // any of them is picked.
    int typedColors[kFieldCount] = {};
    for (size_t i = 0; i < kFieldCount; ++i) {
        if (!IsNameField(kFields[i]) && !TypedColor(i, typedColors[i])) {
            RefuseField(kFields[i],
                        RefusedColorText(kFields[i].label, ControlText(kFields[i].controlId)));
            return;
        }
    }
    for (size_t i = 0; i < kFieldCount; ++i) {
        if (typedColors[i]) {
            AcCmColor color;
            color.setColorIndex(Adesk::UInt16(typedColors[i]));
            ColorBox(kFields[i].controlId).SelectColor(color);
        }
    }
    // The writes go into a copy that replaces the file only when all of them are
    // in it; a failed one makes the others pointless, but the dimension line is
    // printed on every save all the same.
    PresetFileUpdate update(m_presetFilePath);
    bool written = true;
    for (size_t i = 0; i < kFieldCount; ++i) {
        if (IsNameField(kFields[i]) && !SaveValue(i, ControlText(kFields[i].controlId), update)) {
            written = false;
        }
    }
    for (size_t i = 0; i < kFieldCount; ++i) {
        if (!IsNameField(kFields[i]) && !SaveColor(i, update)) {
            written = false;
        }
    }
    if (!written) {
        ShowWarning(SaveFailedText(m_presetFilePath, update.Failure()));
        return;
    }
    const PresetSaveResult saved = CommitToPlace(update, m_place);
    if (!saved.saved) {
        ShowWarning(SaveFailedText(saved.path, saved.failure));
        return;
    }
    if (saved.intoUserFile) {
        acutPrintf("%s", SavedIntoUserFileLine(saved, m_place).c_str());
    }
    CAcUiDialog::OnOK();
}

void CDorq_Dialog::ShowWarning(const std::string& text) {
    ::MessageBoxA(m_hWnd, text.c_str(), kWarningCaption, MB_OK | MB_ICONWARNING);
}

// A blank the user left as it was shown is stored only while the file holds no name
// either: a name another session saved meanwhile stays.
bool CDorq_Dialog::WouldStoreBlank(size_t fieldIndex, const std::string& name) const {
    const PresetField& field = kFields[fieldIndex];
    if (name != m_shownValues[fieldIndex]) {
        return true;
    }
    return IsBlankLayerName(ReadPresetValue(m_presetFilePath, field.section, field.key));
}

void CDorq_Dialog::RefuseField(const PresetField& field, const std::string& text) {
    ShowWarning(text);
    FocusField(field);
}

// Through the dialog manager, so that the field's text is selected for typing over.
void CDorq_Dialog::FocusField(const PresetField& field) {
    if (HWND control = ::GetDlgItem(m_hWnd, field.controlId)) {
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    }
}

// What the user typed into a colour box with no entry picked: 0 when the box shows
// what it showed at the opening (nothing to store), else the index it names.
// False for a text that names no colour.
bool CDorq_Dialog::TypedColor(size_t fieldIndex, int& index) {
    const PresetField& field = kFields[fieldIndex];
    CAcUiTrueColorComboBox& box = ColorBox(field.controlId);
    index = 0;
    if (::SendMessageA(box.m_hWnd, CB_GETCURSEL, 0, 0) >= 0) {
        return true;
    }
    const std::string text = ControlText(field.controlId);
    if (text == PresetColourDigits(m_shownValues[fieldIndex])) {
        return true;
    }
    // The name of an entry, as the list shows it, is that entry.
    const LRESULT entry = ::SendMessageA(box.m_hWnd, CB_FINDSTRINGEXACT, WPARAM(-1),
                                         reinterpret_cast<LPARAM>(text.c_str()));
    if (entry >= 0 && int(entry) != box.MoreColorsPosition()) {
        ::SendMessageA(box.m_hWnd, CB_SETCURSEL, WPARAM(entry), 0);
        return true;
    }
    index = TypedColorIndex(text);
    return index != 0;
}

bool CDorq_Dialog::FieldsChanged() const {
    for (size_t i = 0; i < kFieldCount; ++i) {
        const PresetField& field = kFields[i];
        const std::string text = ControlText(field.controlId);
        if (IsNameField(field)) {
            if (text != m_shownValues[i]) {
                return true;
            }
            continue;
        }
        HWND box = ::GetDlgItem(m_hWnd, field.controlId);
        if ((box && ::SendMessageA(box, CB_GETCURSEL, 0, 0) >= 0) ||
            text != PresetColourDigits(m_shownValues[i])) {
            return true;
        }
    }
    return false;
}

// Enter: the dialog has no default button, so the dialog manager's OK ends it
// without a save, as it always did; what the user typed is then lost, and the
// command line says so.
void CDorq_Dialog::OnOK() {
    if (FieldsChanged()) {
        acutPrintf("\nDie \xC4nderungen wurden nicht gespeichert: gespeichert wird mit "
                   "\"Speichern\" (Alt+S).");
    }
    CAcUiDialog::OnOK();
}

// The first two places of the colour list are not indexed colours; a colour is
// stored only from the third place on, and otherwise the file keeps its value.
bool CDorq_Dialog::SaveColor(size_t fieldIndex, PresetFileUpdate& update) {
    const PresetField& field = kFields[fieldIndex];
    CAcUiTrueColorComboBox& box = ColorBox(field.controlId);
    AcCmColor color = box.GetCurrentItemColor();
    int position = int(::SendMessageA(box.m_hWnd, CB_GETCURSEL, 0, 0));
    if (field.controlId == IDC_DIMENSION_COLOR) {
        acutPrintf("zeilennummer ist %d \n", position);
    }
    char index[16];
    snprintf(index, sizeof index, "%d", int(color.colorIndex()));
    if (position > 1) {
        return SaveValue(fieldIndex, index, update);
    }
    return true;
}

// A value the user left as it was shown is stored only while the file still holds
// it: another session may have saved a value of its own meanwhile.
bool CDorq_Dialog::SaveValue(size_t fieldIndex, const std::string& value,
                             PresetFileUpdate& update) {
    const PresetField& field = kFields[fieldIndex];
    if (value == m_shownValues[fieldIndex]) {
        return update.WriteIfStill(field.section, field.key, value, m_shownValues[fieldIndex]);
    }
    return update.Write(field.section, field.key, value);
}

// The edit box holds Unicode text; a character the host's code page lacks would be
// stored as another one without a word.
bool CDorq_Dialog::RefusedForCodePage(const PresetField& field) {
    HWND control = ::GetDlgItem(m_hWnd, field.controlId);
    const int length = control ? ::GetWindowTextLengthW(control) : 0;
    if (length <= 0) {
        return false;
    }
    std::vector<wchar_t> text(size_t(length) + 1, L'\0');
    const int got = ::GetWindowTextW(control, text.data(), length + 1);
    BOOL lossy = FALSE;
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), got, nullptr, 0, nullptr,
                          &lossy);
    if (!lossy) {
        return false;
    }
    const std::wstring message = L"Der Layername \x201E" + std::wstring(text.data(), size_t(got)) +
                                 L"\x201C f\xFCr " + WideLabel(field.label) +
                                 L" enth\xE4lt Zeichen, die in der Codepage dieses Systems nicht "
                                 L"gespeichert werden k\xF6nnen.";
    ::MessageBoxW(m_hWnd, message.c_str(), L"Achtung !!!", MB_OK | MB_ICONWARNING);
    FocusField(field);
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

// The dialog stays usable while a program started for the page may still refuse
// it; a refusal is told when it comes.
void CDorq_Dialog::OnBnClickedHelp() {
    ReportHelp(m_help.Start(m_hWnd));
}

void CDorq_Dialog::ReportHelp(HelpVerdict verdict) {
    if (verdict == kPagePending) {
        ::SetTimer(m_hWnd, kHelpWatchTimer, kHelpWatchMilliseconds, nullptr);
        return;
    }
    ::KillTimer(m_hWnd, kHelpWatchTimer);
    if (verdict == kPageNoProgram) {
        ShowWarning(HelpNoProgramText(HelpPagePath()));
    } else if (verdict == kPageMissing) {
        acedAlert(kHelpMissing);
    }
}

BOOL CDorq_Dialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_TIMER && wParam == kHelpWatchTimer) {
        // A dialog being closed tells nothing more.
        ReportHelp(::IsWindowVisible(m_hWnd) ? m_help.Look() : kPageShown);
        *pResult = 0;
        return TRUE;
    }
    return CAcUiDialog::OnWndMsg(message, wParam, lParam, pResult);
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
