// Extension modules and the resource chain: a DLL that enters the chain has its
// resources found by AfxFindResourceHandle after the program's own.
#pragma once
#include "mfc/afx_msgmap.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

// FALSE for a null handle or one that names no loaded module; the record is then
// left uninitialised.
MFCLAYER_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Takes the module's entries out of the chain and deletes them; with bAll every
// entry of the chain goes.
MFCLAYER_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// One entry of the resource chain. Constructing it enters the module, destroying it
// takes the module out again.
class MFCLAYER_API CDynLinkLibrary : public CCmdTarget {
    DECLARE_DYNAMIC(CDynLinkLibrary)

public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    ~CDynLinkLibrary() override;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
    CDynLinkLibrary* m_pNextDLL;
};

// Where a resource lies: the current resource handle (the program's unless set
// otherwise) first, then each extension module in the order they entered the
// chain. When no one has it, the current resource handle.
MFCLAYER_API HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);
MFCLAYER_API HINSTANCE AfxGetResourceHandle();
MFCLAYER_API void AfxSetResourceHandle(HINSTANCE hInstResource);
MFCLAYER_API HINSTANCE AfxGetInstanceHandle();
