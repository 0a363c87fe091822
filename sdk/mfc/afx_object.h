// CObject and run-time class information.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "mfc/afx_export.h"

class CObject;

struct MFCLAYER_API CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    // A function rather than a pointer: the base may live in another DLL, whose
    // data address is no link-time constant here.
    CRuntimeClass*(PASCAL* m_pfnGetBaseClass)();

    CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : NULL; }
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class MFCLAYER_API CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();

    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    // Objects are allocated and freed by this DLL whichever module says new or
    // delete, so that the framework may delete what a module created. No exception
    // may leave the DLL: when memory runs out, new yields a null pointer.
    static void* PASCAL operator new(size_t nSize) noexcept;
    static void PASCAL operator delete(void* p) noexcept;

    static CRuntimeClass* PASCAL GetThisClass();

protected:
    CObject();

private:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static CRuntimeClass* PASCAL GetThisClass();                                                   \
    CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    CRuntimeClass* PASCAL class_name::GetThisClass() {                                             \
        static CRuntimeClass rc = {#class_name, int(sizeof(class_name)),                           \
                                   &base_class_name::GetThisClass};                                \
        return &rc;                                                                                \
    }                                                                                              \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                           \
        return class_name::GetThisClass();                                                         \
    }
