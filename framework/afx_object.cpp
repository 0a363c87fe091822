/*
 * Gives objects a run-time type check built on one static CRuntimeClass record per class: IsKindOf
 * starts at the object's own record and climbs the base links.
 */
#include "mfc/afx_object.h"

#include <stdlib.h>

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* c = this; c; c = c->GetBaseClass()) {
        // Records are compared by address, and the walk starts at this one, so a class counts as
        // derived from itself.
        if (c == pBaseClass) {
            return TRUE;
        }
    }
    return FALSE;
}

CObject::CObject() {}

CObject::~CObject() {}

CRuntimeClass* PASCAL CObject::GetThisClass() {
    static CRuntimeClass rc = {"CObject", int(sizeof(CObject)), NULL};
    return &rc;
}

CRuntimeClass* CObject::GetRuntimeClass() const {
    return CObject::GetThisClass();
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return pClass && GetRuntimeClass()->IsDerivedFrom(pClass);
}

void* PASCAL CObject::operator new(size_t nSize) noexcept {
    // malloc(0) may return null, which would look like a failed allocation.
    return malloc(nSize ? nSize : 1);
}

void PASCAL CObject::operator delete(void* p) noexcept {
    free(p);
}
