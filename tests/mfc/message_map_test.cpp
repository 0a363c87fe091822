// Message maps: the derived map first, then the base maps; the first entry that
// matches ends the search, also when its handler is empty.
#include <gtest/gtest.h>

#include <string>

#include "mfc/afxwin.h"

namespace {

// Each handler appends its own word, so a second handler called for the same command would show.
// Tests clear it before each lookup.
std::string g_called;

class Base : public CCmdTarget {
public:
    void OnBaseClick10() { g_called += "base-click-10 "; }
    void OnBaseCommand20() { g_called += "base-command-20 "; }
    void OnBaseChange10() { g_called += "base-change-10 "; }
    void OnBaseSelChange40() { g_called += "base-selchange-40 "; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Base, CCmdTarget)
ON_BN_CLICKED(10, OnBaseClick10)
ON_COMMAND(20, OnBaseCommand20)
ON_EN_CHANGE(10, OnBaseChange10)
ON_CBN_SELCHANGE(40, OnBaseSelChange40)
ON_CBN_EDITCHANGE(40, OnBaseSelChange40)
END_MESSAGE_MAP()

class Derived : public Base {
public:
    void OnDerivedClick10() { g_called += "derived-click-10 "; }
    // Leaves no word, so a handled command with an empty record means that this handler was
    // chosen.
    void OnNothing() {}

    DECLARE_MESSAGE_MAP()
};

// Hides three of the base entries. Id 20 and the selection change of 40 are left out, so they have
// to be found in the base map.
BEGIN_MESSAGE_MAP(Derived, Base)
ON_BN_CLICKED(10, OnDerivedClick10)
ON_EN_CHANGE(10, OnNothing)
ON_CBN_EDITCHANGE(40, OnNothing)
END_MESSAGE_MAP()

// A class with no map of its own: the base's answers.
class Plain : public Derived {};

struct Case {
    const char* what;
    UINT id;
    int code;
    BOOL handled;
    const char* called;
};

// Edit change on 40 has a base handler that writes a word, so an empty record proves that the
// search stopped at the derived entry. In the last row 0x1000A keeps 0x000A in its low 16 bits,
// which is 10, the id in the map.
const Case kCases[] = {
    {"derived entry hides the base entry", 10, BN_CLICKED, TRUE, "derived-click-10 "},
    {"command only in the base map", 20, 0, TRUE, "base-command-20 "},
    {"empty derived handler stops the search", 10, EN_CHANGE, TRUE, ""},
    {"other code, same id: base", 40, CBN_SELCHANGE, TRUE, "base-selchange-40 "},
    {"empty handler for edit change", 40, CBN_EDITCHANGE, TRUE, ""},
    {"id in no map", 99, BN_CLICKED, FALSE, ""},
    {"code in no map for this id", 20, EN_CHANGE, FALSE, ""},
    {"id that differs only above 16 bits", 0x1000A, BN_CLICKED, TRUE, "derived-click-10 "},
};

TEST(MessageMap, LookupChainsToTheBaseMaps) {
    Derived derived;
    for (const Case& c : kCases) {
        g_called.clear();
        // Both checks are needed: an empty handler and a missing entry leave the same empty record
        // and differ only in the result.
        EXPECT_EQ(derived.OnCmdMsg(c.id, c.code), c.handled) << c.what;
        EXPECT_EQ(g_called, c.called) << c.what;
    }
}

// Uses the same table as for Derived, since a class that declares no map must answer exactly like
// its parent.
TEST(MessageMap, ClassWithoutItsOwnMapUsesTheInheritedOne) {
    Plain plain;
    for (const Case& c : kCases) {
        g_called.clear();
        EXPECT_EQ(plain.OnCmdMsg(c.id, c.code), c.handled) << c.what;
        EXPECT_EQ(g_called, c.called) << c.what;
    }
}

// The entries that Derived hides are still there when the object is a plain Base.
TEST(MessageMap, BaseAloneCallsItsOwnHandlers) {
    Base base;
    g_called.clear();
    EXPECT_TRUE(base.OnCmdMsg(10, EN_CHANGE));
    EXPECT_EQ(g_called, "base-change-10 ");
    g_called.clear();
    EXPECT_TRUE(base.OnCmdMsg(10, BN_CLICKED));
    EXPECT_EQ(g_called, "base-click-10 ");
}

TEST(RuntimeClass, NamesAndBases) {
    CWnd wnd;
    CComboBox combo;
    CDialog dialog;
    struct Row {
        const CObject* object;
        const char* name;
        CRuntimeClass* kindOf;
        BOOL expected;
    };
    // Objects are held as CObject pointers, so the name has to come from the virtual
    // GetRuntimeClass. The FALSE rows pair CComboBox with CDialog: both descend from CWnd, but
    // neither is a kind of the other.
    const Row rows[] = {
        {&wnd, "CWnd", RUNTIME_CLASS(CCmdTarget), TRUE},
        {&combo, "CComboBox", RUNTIME_CLASS(CWnd), TRUE},
        {&combo, "CComboBox", RUNTIME_CLASS(CDialog), FALSE},
        {&dialog, "CDialog", RUNTIME_CLASS(CObject), TRUE},
        {&dialog, "CDialog", RUNTIME_CLASS(CComboBox), FALSE},
    };
    for (const Row& r : rows) {
        EXPECT_STREQ(r.object->GetRuntimeClass()->m_lpszClassName, r.name);
        EXPECT_EQ(r.object->IsKindOf(r.kindOf), r.expected)
            << r.name << " kind of " << r.kindOf->m_lpszClassName;
    }
}

} // namespace
