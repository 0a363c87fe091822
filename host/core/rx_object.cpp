/*
 * Gives run-time objects their defaults: no cloning, copying or ordering, and equality by
 * identity.
 */
#include "core/classes.h"

AcRxObject::~AcRxObject() = default;

AcRxClass* AcRxObject::desc() {
    static AcRxClass* const cls = hostRegisterBuiltinClass("AcRxObject", nullptr);
    return cls;
}

AcRxClass* AcRxObject::isA() const {
    return desc();
}

AcRxObject* AcRxObject::clone() const {
    return nullptr;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject*) {
    return Acad::eNotImplemented;
}

bool AcRxObject::isEqualTo(const AcRxObject* other) const {
    return other == this;
}

AcRx::Ordering AcRxObject::comparedTo(const AcRxObject*) const {
    return AcRx::kNotOrderable;
}

// isA supplies the class to start from and isDerivedFrom climbs its parents; a null cls gives
// false there.
bool AcRxObject::isKindOf(const AcRxClass* cls) const {
    AcRxClass* mine = isA();
    return mine && mine->isDerivedFrom(cls);
}
