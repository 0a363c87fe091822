// The preset dialog: one layer name and one colour for each of the three categories,
// read from the preset file when it opens and written back on save.
#pragma once
#include <string>

struct PresetField;
class PresetFileUpdate;

#include "mfc/afxwin.h"
#include "hostapi/dialogs.h"
#include "dialog/help_page.h"
#include "dialog/resource.h"
#include "presets/preset_place.h"

class CDorq_Dialog : public CAcUiDialog {
    DECLARE_DYNAMIC(CDorq_Dialog)

public:
    enum { IDD = IDD_LAYERVORGABE };

    explicit CDorq_Dialog(CWnd* pParent = nullptr);
    ~CDorq_Dialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnBnClickedSave();
    afx_msg void OnBnClickedHelp();
    afx_msg void OnBnClickedCancel();
    afx_msg void OnCbnSelchangeHatchColor();
    afx_msg void OnCbnEditchangeDimensionColor();
    afx_msg void OnEnChangeDimensionName();
    afx_msg void OnEnChangeTextName();

    DECLARE_MESSAGE_MAP()

private:
    std::string ControlText(int id) const;
    void SetControlText(int id, const std::string& text);
    bool SaveColor(size_t field, PresetFileUpdate& update);
    bool SaveValue(size_t field, const std::string& value, PresetFileUpdate& update);
    bool RefusedForCodePage(const PresetField& field);
    void ShowWarning(const std::string& text);
    void RefuseField(const PresetField& field, const std::string& text);
    void FocusField(const PresetField& field);
    bool TypedColor(size_t fieldIndex, int& index);
    bool FieldsChanged() const;
    bool WouldStoreBlank(size_t fieldIndex, const std::string& name) const;
    CAcUiTrueColorComboBox& ColorBox(int controlId);
    void ReportHelp(HelpVerdict verdict);

    // The preset file in force when the dialog opened; its save goes there, or into
    // the user's file when the installation's cannot be written.
    PresetPlace m_place;
    std::string m_presetFilePath;
    CAcUiTrueColorComboBox m_hatchColorBox;
    CAcUiTrueColorComboBox m_dimensionColorBox;
    CAcUiTrueColorComboBox m_textColorBox;
    // What each field showed when the dialog opened, in the order of the fields.
    std::string m_shownValues[6];
    HelpPageOpening m_help;
};
