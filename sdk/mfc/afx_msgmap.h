// CCmdTarget and message maps: tables of command notifications and their handlers,
// each map chained to the map of its base class.
#pragma once
#include "mfc/afx_object.h"

class CCmdTarget;
typedef void (CCmdTarget::*AFX_PMSG)();

enum AfxSig { AfxSig_end = 0, AfxSig_vv = 1 };

struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // WM_COMMAND for every entry these macros make
    UINT nCode;    // notification code
    UINT nID;      // first control or command id
    UINT nLastID;  // last one: an entry may cover a range
    UINT_PTR nSig; // handler signature, AfxSig_end ends the table
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP*(PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class MFCLAYER_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget();
    ~CCmdTarget() override;

    // Looks for a WM_COMMAND entry with this code and id in this class's map,
    // then in the base maps. The first entry that matches is called and ends the
    // search, also when its handler does nothing. FALSE when none matched.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();                                           \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() {                                       \
        typedef theClass ThisClass;                                                                \
        typedef baseClass TheBaseClass;                                                            \
        static_cast<void>(sizeof(ThisClass)); /* maps without entries */                           \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0 }                                                        \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};  \
    return &messageMap;                                                                            \
    }

#define AFX_COMMAND_ENTRY(code, id, memberFxn)                                                     \
    {WM_COMMAND, UINT(code), UINT(id),                                                             \
     UINT(id),   AfxSig_vv,  static_cast<AFX_PMSG>(&ThisClass::memberFxn)},

#define ON_COMMAND(id, memberFxn) AFX_COMMAND_ENTRY(0, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) AFX_COMMAND_ENTRY(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) AFX_COMMAND_ENTRY(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) AFX_COMMAND_ENTRY(CBN_EDITCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) AFX_COMMAND_ENTRY(EN_CHANGE, id, memberFxn)
