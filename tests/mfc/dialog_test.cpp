// CDialog: DoModal with a template from an extension DLL, the message map on
// WM_COMMAND, OnOK/OnCancel when nothing matched, DDX_Control binding once, and
// owner-draw messages reaching the bound control.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mfc/afxwin.h"
#include "tests/mfc/test_resource_ids.h"

namespace {

// Values from WM_APP up are free for an application's own use, so they do not collide with system
// messages. OnInitDialog posts this one and OnWndMsg runs the script on it.
const UINT kRunScript = WM_APP + 1;
// Reaches the dialog only when the script did not end the modal run: the loop stops
// before it takes another message once EndDialog was called.
const UINT kCloseIfOpen = WM_APP + 2;
// DoModal's result when a script left the dialog open and the harness closed it.
const int kLeftOpen = -2;

// Counts the calls that reach the bound control. The fixed answers, height 23 and comparison -1,
// let a test recognise in a message's result that this object gave it.
class RecordingCombo : public CComboBox {
public:
    void PreSubclassWindow() override { ++subclassed; }
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        ++drawn;
        lastDrawn = int(item->itemID);
    }
    void MeasureItem(LPMEASUREITEMSTRUCT item) override {
        ++measured;
        item->itemHeight = 23;
    }
    int CompareItem(LPCOMPAREITEMSTRUCT) override {
        ++compared;
        return -1;
    }
    void DeleteItem(LPDELETEITEMSTRUCT) override { ++deleted; }

    int subclassed = 0;
    int drawn = 0;
    // Starts at a value that is no item index; -1 would not do, since Windows uses it as the
    // itemID of an empty combo box.
    int lastDrawn = -100;
    int measured = 0;
    int compared = 0;
    int deleted = 0;
};

// The dialog 500 of the resource DLL; a script runs inside its modal loop.
class ProbeDialog : public CDialog {
public:
    // With no instance the template has to be found through the module chain; a handle names the
    // module directly.
    explicit ProbeDialog(HINSTANCE explicitInstance = nullptr) : CDialog(IDD_DLL_DIALOG) {
        m_hTemplateInstance = explicitInstance;
    }

    // Runs once in each DoModal, after the controls are bound. Scripts often capture the test's
    // locals by reference, which works because DoModal returns before those locals end.
    std::function<void(ProbeDialog&)> script;
    RecordingCombo combo;
    std::string log;
    int exchanges = 0;
    int savingExchanges = 0;

    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        ++exchanges;
        // The flag is set when data moves from the controls to the members, as on OK, and clear
        // when the dialog is being filled.
        if (pDX->m_bSaveAndValidate) {
            ++savingExchanges;
        }
        // Reached on each exchange, in both directions, so binding has to tolerate being asked
        // again.
        DDX_Control(pDX, IDC_DLL_COMBO, combo);
    }
    BOOL OnInitDialog() override {
        // The base call comes first because it runs the first data exchange, which binds the combo
        // before a script can use it.
        CDialog::OnInitDialog();
        log += "init ";
        // Posted and not sent, so the script runs from the modal loop after initialisation has
        // returned.
        PostMessage(kRunScript);
        return TRUE;
    }
    // Takes the two private messages before the message map is searched and hands the others to
    // CDialog.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        if (message == kRunScript) {
            if (script) {
                script(*this);
            }
            // Posted even when no script is set, so a test that leaves the dialog open cannot wait
            // for ever.
            PostMessage(kCloseIfOpen);
            return TRUE;
        }
        if (message == kCloseIfOpen) {
            EndDialog(kLeftOpen);
            return TRUE;
        }
        return CDialog::OnWndMsg(message, wParam, lParam, pResult);
    }
    // Sends what a clicked button sends to its parent: the id in the low word, BN_CLICKED in the
    // high word and the control's window as lParam. The call is synchronous, so the handler has
    // finished when it returns.
    void Click(int id) {
        ::SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, id)));
    }

protected:
    void OnOK() override {
        log += "ok ";
        CDialog::OnOK();
    }
    void OnCancel() override {
        log += "cancel ";
        CDialog::OnCancel();
    }
    void OnGo() {
        log += "go ";
        // Neither IDOK nor IDCANCEL, so a result of 42 shows that the map entry closed the dialog.
        EndDialog(42);
    }
    // The match alone counts: the command is handled, although nothing happens.
    void OnQuiet() {}

    DECLARE_MESSAGE_MAP()
};

// IDOK and IDCANCEL have no entries on purpose, so that they fall through to OnOK and OnCancel.
BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
ON_BN_CLICKED(IDC_DLL_BUTTON, OnGo)
ON_BN_CLICKED(IDC_DLL_QUIET, OnQuiet)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dll = LoadLibraryA("mfc_test_resources.dll");
        ASSERT_NE(dll, nullptr);
    }
    void TearDown() override {
        // The module leaves the chain before its DLL is unloaded; otherwise the chain would hold a
        // handle that is no longer valid. This also runs for tests that never called EnterChain.
        AfxTermExtensionModule(record);
        FreeLibrary(dll);
    }
    void EnterChain() {
        ASSERT_TRUE(AfxInitExtensionModule(record, dll));
        // In MFC the constructor links the object into the module chain, which is why the pointer
        // is not kept here.
        new CDynLinkLibrary(record);
    }

    HMODULE dll = nullptr;
    AFX_EXTENSION_MODULE record = {FALSE, nullptr, nullptr};
};

TEST_F(DialogTest, TemplateComesFromTheExtensionModule) {
    EnterChain();
    ProbeDialog dialog;
    std::string caption, buttonText;
    // Texts are copied to locals inside the script because the windows are gone once DoModal
    // returns.
    dialog.script = [&](ProbeDialog& d) {
        char text[64];
        d.GetWindowText(text, sizeof text);
        caption = text;
        CWnd* button = d.GetDlgItem(IDC_DLL_BUTTON);
        ASSERT_NE(button, nullptr);
        button->GetWindowText(text, sizeof text);
        buttonText = text;
        // The permanent lookup finds attached objects and makes no temporary one, so this proves
        // that the window belongs to d.
        EXPECT_EQ(CWnd::FromHandlePermanent(d.m_hWnd), &d);
        d.Click(IDC_DLL_BUTTON);
    };
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_EQ(caption, "Probe");
    EXPECT_EQ(buttonText, "&Los");
    EXPECT_EQ(dialog.log, "init go ");
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.combo.m_hWnd, nullptr) << "the control object lets go of the destroyed box";
}

TEST_F(DialogTest, MissingTemplateFailsWithoutAWindow) {
    // The chain does not hold the module: the program has no dialog 500.
    ProbeDialog dialog;
    EXPECT_EQ(dialog.DoModal(), -1);
    // An empty log shows that OnInitDialog never ran.
    EXPECT_EQ(dialog.log, "");
}

TEST_F(DialogTest, ExplicitResourceInstanceNeedsNoChain) {
    // EnterChain is not called, so the template can come only from the handle passed here.
    ProbeDialog dialog(dll);
    dialog.script = [](ProbeDialog& d) { d.Click(IDCANCEL); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, CommandsReachTheMapThenOkAndCancel) {
    EnterChain();
    struct Case {
        const char* what;
        std::function<void(ProbeDialog&)> act;
        INT_PTR result;
        const char* log;
        int savingExchanges;
    };
    // The result tells who closed the dialog, and the log which virtual handlers ran. The quiet
    // button and id 777 both end in kLeftOpen with only "init " logged, so neither strayed into
    // OnOK or OnCancel. Only the IDOK row expects a saving exchange.
    const Case cases[] = {
        {"map entry closes", [](ProbeDialog& d) { d.Click(IDC_DLL_BUTTON); }, 42, "init go ", 0},
        {"IDOK without entry: OnOK, exchange, close", [](ProbeDialog& d) { d.Click(IDOK); }, IDOK,
         "init ok ", 1},
        {"IDCANCEL without entry: OnCancel", [](ProbeDialog& d) { d.Click(IDCANCEL); }, IDCANCEL,
         "init cancel ", 0},
        {"empty handler keeps the dialog open", [](ProbeDialog& d) { d.Click(IDC_DLL_QUIET); },
         kLeftOpen, "init ", 0},
        {"unknown command changes nothing", [](ProbeDialog& d) { d.Click(777); }, kLeftOpen,
         "init ", 0},
        {"Escape from the dialog manager",
         [](ProbeDialog& d) {
             ::SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
         },
         IDCANCEL, "init cancel ", 0},
        {"close box", [](ProbeDialog& d) { ::SendMessageA(d.m_hWnd, WM_CLOSE, 0, 0); }, IDCANCEL,
         "init cancel ", 0},
    };
    for (const Case& c : cases) {
        // A new dialog for each row, because the log and the counters are never reset.
        ProbeDialog dialog;
        dialog.script = c.act;
        EXPECT_EQ(dialog.DoModal(), c.result) << c.what;
        EXPECT_EQ(dialog.log, c.log) << c.what;
        EXPECT_EQ(dialog.savingExchanges, c.savingExchanges) << c.what;
    }
}

TEST_F(DialogTest, ControlIsBoundOnceAndGetsItsOwnerDrawMessages) {
    EnterChain();
    ProbeDialog dialog;
    struct Seen {
        int subclassed, exchanges, measured, drawn, lastDrawn, compared, deleted;
        UINT measuredHeight;
        LRESULT compareResult;
        int firstItemHeight;
    } seen = {};
    dialog.script = [&](ProbeDialog& d) {
        RecordingCombo& combo = d.combo;
        ASSERT_NE(combo.m_hWnd, nullptr);
        EXPECT_EQ(combo.m_hWnd, ::GetDlgItem(d.m_hWnd, IDC_DLL_COMBO));
        EXPECT_EQ(CWnd::FromHandlePermanent(combo.m_hWnd), &combo);
        // The rows were measured while the dialog made its controls, before the box
        // was bound: the framework's default height, readable.
        seen.firstItemHeight = int(combo.SendMessage(CB_GETITEMHEIGHT, 0));
        // A second exchange leaves the binding alone.
        d.UpdateData(FALSE);

        combo.InsertString(0, "eins");
        combo.InsertString(1, "zwei");
        combo.SetCurSel(1);

        // Windows sends owner-draw messages to the control's parent, so the test builds them by
        // hand and sends them to the dialog, which has to pass them on to the bound combo.
        DRAWITEMSTRUCT draw = {};
        draw.CtlType = ODT_COMBOBOX;
        draw.CtlID = IDC_DLL_COMBO;
        draw.itemID = 1;
        draw.hwndItem = combo.m_hWnd;
        draw.hDC = ::GetDC(combo.m_hWnd);
        ::GetClientRect(combo.m_hWnd, &draw.rcItem);
        // Real painting may already have drawn rows, so only the difference is checked.
        int drawnBefore = combo.drawn;
        ::SendMessageA(d.m_hWnd, WM_DRAWITEM, IDC_DLL_COMBO, reinterpret_cast<LPARAM>(&draw));
        ::ReleaseDC(combo.m_hWnd, draw.hDC);
        EXPECT_EQ(combo.drawn, drawnBefore + 1);
        EXPECT_EQ(combo.lastDrawn, 1);

        // This structure has no window handle, unlike the other three, so the control has to be
        // found by its id.
        MEASUREITEMSTRUCT measure = {};
        measure.CtlType = ODT_COMBOBOX;
        measure.CtlID = IDC_DLL_COMBO;
        ::SendMessageA(d.m_hWnd, WM_MEASUREITEM, IDC_DLL_COMBO, reinterpret_cast<LPARAM>(&measure));
        seen.measuredHeight = measure.itemHeight;

        COMPAREITEMSTRUCT compare = {};
        compare.CtlType = ODT_COMBOBOX;
        compare.CtlID = IDC_DLL_COMBO;
        compare.hwndItem = combo.m_hWnd;
        seen.compareResult = ::SendMessageA(d.m_hWnd, WM_COMPAREITEM, IDC_DLL_COMBO,
                                            reinterpret_cast<LPARAM>(&compare));

        DELETEITEMSTRUCT del = {};
        del.CtlType = ODT_COMBOBOX;
        del.CtlID = IDC_DLL_COMBO;
        del.hwndItem = combo.m_hWnd;
        ::SendMessageA(d.m_hWnd, WM_DELETEITEM, IDC_DLL_COMBO, reinterpret_cast<LPARAM>(&del));

        // The counters are copied before the click on Cancel, since destroying the box can send
        // further delete messages.
        seen.subclassed = combo.subclassed;
        seen.exchanges = d.exchanges;
        seen.measured = combo.measured;
        seen.compared = combo.compared;
        seen.deleted = combo.deleted;
        d.Click(IDCANCEL);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(seen.subclassed, 1);
    // One exchange from OnInitDialog and one from UpdateData, yet the combo was subclassed once.
    EXPECT_EQ(seen.exchanges, 2);
    EXPECT_GE(seen.firstItemHeight, 12);
    EXPECT_LE(seen.firstItemHeight, 40);
    // Counts just the message sent by hand; the system's own request came before the binding.
    EXPECT_EQ(seen.measured, 1);
    EXPECT_EQ(seen.measuredHeight, 23u);
    EXPECT_EQ(seen.compared, 1);
    EXPECT_EQ(seen.compareResult, -1);
    // A lower bound, because the system may send delete messages of its own.
    EXPECT_GE(seen.deleted, 1);
}

TEST_F(DialogTest, MeasureForAControlNobodyBoundGetsTheDefaultHeight) {
    EnterChain();
    ProbeDialog dialog;
    UINT height = 0;
    dialog.script = [&](ProbeDialog& d) {
        // No object is bound to id 4711, so the dialog has to fill in the height itself. The
        // structure starts at zero, so an unanswered message fails the lower limit of 12.
        MEASUREITEMSTRUCT measure = {};
        measure.CtlType = ODT_LISTBOX;
        measure.CtlID = 4711;
        ::SendMessageA(d.m_hWnd, WM_MEASUREITEM, 4711, reinterpret_cast<LPARAM>(&measure));
        height = measure.itemHeight;
        d.Click(IDCANCEL);
    };
    dialog.DoModal();
    EXPECT_GE(height, 12u);
    EXPECT_LE(height, 40u);
}

TEST_F(DialogTest, UnboundControlsShareOneTemporaryObjectPerWindow) {
    EnterChain();
    ProbeDialog dialog;
    CWnd* first = nullptr;
    CWnd* again = nullptr;
    dialog.script = [&](ProbeDialog& d) {
        first = d.GetDlgItem(IDC_DLL_EDIT);
        again = d.GetDlgItem(IDC_DLL_EDIT);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(CWnd::FromHandlePermanent(first->m_hWnd), nullptr) << "no binding";
        first->SetWindowText("Hallo");
        char text[16];
        // The length does not count the terminator: "Hallo" gives 5.
        EXPECT_EQ(d.GetDlgItemText(IDC_DLL_EDIT, text, sizeof text), 5);
        EXPECT_STREQ(text, "Hallo");
        EXPECT_EQ(d.GetDlgItem(12345), nullptr);
        d.Click(IDCANCEL);
    };
    dialog.DoModal();
    // Compares the addresses only; the temporary object must not be used after the dialog has
    // closed.
    EXPECT_EQ(first, again);
}

} // namespace
