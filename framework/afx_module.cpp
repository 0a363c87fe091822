/*
 * Keeps the chain of extension DLLs and finds which module holds a resource. A DLL's entry point
 * fills its state with AfxInitExtensionModule, a CDynLinkLibrary built from that state joins the
 * chain, and AfxTermExtensionModule deletes it again. Searches ask the current resource handle
 * first and then the chain. One critical section guards the chain, the handle and the test flag.
 */
#include "mfc/afx_module.h"
#include "afx_test_seam.h"

namespace {

// The chain is touched from DLL entry points, which may run on any thread.
class ResourceChain {
public:
    ResourceChain() { InitializeCriticalSection(&m_lock); }
    ~ResourceChain() { DeleteCriticalSection(&m_lock); }

    // Holds the critical section for one scope, so early returns release it too.
    class Lock {
    public:
        explicit Lock(ResourceChain& chain) : m_chain(chain) {
            EnterCriticalSection(&chain.m_lock);
        }
        ~Lock() { LeaveCriticalSection(&m_chain.m_lock); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        ResourceChain& m_chain;
    };

    // Linked through m_pNextDLL, oldest entry first.
    CDynLinkLibrary* head = nullptr;
    HINSTANCE resourceHandle = nullptr;
    // Makes one AfxInitExtensionModule call fail; that call clears it.
    bool failNextInit = false;

private:
    CRITICAL_SECTION m_lock;
};

// Built on first use, so it is ready even when an entry point runs before other globals are
// constructed.
ResourceChain& Chain() {
    static ResourceChain chain;
    return chain;
}

bool NamesLoadedModule(HMODULE module) {
    // The path itself is unused: the call fails for a handle that names no loaded module, and that
    // is the test.
    char path[MAX_PATH];
    return module && GetModuleFileNameA(module, path, MAX_PATH) != 0;
}

bool Holds(HMODULE module, LPCSTR name, LPCSTR type) {
    // The null check matters because FindResourceA takes a null module as the program itself.
    return module && FindResourceA(module, name, type) != nullptr;
}

} // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
    {
        ResourceChain::Lock lock(Chain());
        if (Chain().failNextInit) {
            Chain().failNextInit = false;
            return FALSE;
        }
    }
    if (!NamesLoadedModule(hModule)) {
        return FALSE;
    }
    state.hModule = hModule;
    state.hResource = hModule;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTestFailNextExtensionInit() {
    ResourceChain::Lock lock(Chain());
    Chain().failNextInit = true;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll) {
    // Each pass finds one entry under the lock and deletes it after release, then starts again at
    // the head, since the deletion changes the chain.
    for (;;) {
        CDynLinkLibrary* victim = nullptr;
        {
            ResourceChain::Lock lock(Chain());
            for (CDynLinkLibrary* p = Chain().head; p; p = p->m_pNextDLL) {
                // Without bAll, a state whose hModule is null matches nothing, so a DLL that
                // failed to initialise removes no other's entries.
                if (bAll || (state.hModule && p->m_hModule == state.hModule)) {
                    victim = p;
                    break;
                }
            }
        }
        if (!victim) {
            break;
        }
        // The destructor takes the entry out of the chain.
        delete victim;
    }
    state.bInitialized = FALSE;
}

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem),
      m_pNextDLL(nullptr) {
    ResourceChain::Lock lock(Chain());
    // tail points at the link to fill, first the head and then each m_pNextDLL, so an empty chain
    // needs no special case. Appending makes the search order the order of construction.
    CDynLinkLibrary** tail = &Chain().head;
    while (*tail) {
        tail = &(*tail)->m_pNextDLL;
    }
    *tail = this;
}

CDynLinkLibrary::~CDynLinkLibrary() {
    ResourceChain::Lock lock(Chain());
    // Walks the links, not the entries, so removing the head works like removing one further on.
    for (CDynLinkLibrary** p = &Chain().head; *p; p = &(*p)->m_pNextDLL) {
        if (*p == this) {
            *p = m_pNextDLL;
            break;
        }
    }
    m_pNextDLL = nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    return GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    ResourceChain::Lock lock(Chain());
    // Until a handle is set, or after it is set to null, the program's own module serves.
    return Chain().resourceHandle ? Chain().resourceHandle : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource) {
    ResourceChain::Lock lock(Chain());
    Chain().resourceHandle = hInstResource;
}

HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType) {
    HINSTANCE first = AfxGetResourceHandle();
    if (Holds(first, lpszName, lpszType)) {
        return first;
    }
    ResourceChain::Lock lock(Chain());
    for (CDynLinkLibrary* p = Chain().head; p; p = p->m_pNextDLL) {
        if (Holds(p->m_hResource, lpszName, lpszType)) {
            return p->m_hResource;
        }
    }
    // When no module holds the resource, the first handle is still returned, so callers must check
    // their own FindResource; DoModal then returns -1.
    return first;
}
