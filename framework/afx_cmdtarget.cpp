/*
 * Routes a command to its handler through message maps chained from the most derived class to the
 * base. The first matching entry ends the search, so a derived class's entry hides one in its
 * base.
 */
#include "mfc/afx_msgmap.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() {}

CCmdTarget::~CCmdTarget() {}

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
    // The AfxSig_end entry stops the scan of this table, and the NULL base function ends the
    // chain.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0}};
    static const AFX_MSGMAP map = {NULL, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode) {
    // WM_COMMAND carries both as 16-bit words; a template id of -1 arrives as 0xFFFF.
    const UINT id = WORD(nID);
    const UINT code = WORD(nCode);
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : NULL) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nSig != AfxSig_end; ++e) {
            if (e->nMessage == WM_COMMAND && WORD(e->nCode) == code && id >= WORD(e->nID) &&
                id <= WORD(e->nLastID)) {
                // A matching entry without a handler still counts as handled and stops the search.
                if (e->pfn) {
                    (this->*(e->pfn))();
                }
                return TRUE;
            }
        }
    }
    return FALSE;
}
