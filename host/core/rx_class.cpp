/*
 * Describes a run-time class by its name, parent and creator, and answers questions about its
 * ancestry. An object owns copies of its texts, so callers may free theirs after construction. The
 * parent is known by name at first: isDerivedFrom sees nothing above the class until setParent has
 * linked it.
 */
#include "core/classes.h"

#include <string.h>

namespace {
char* copyText(const char* text) {
    if (!text) {
        return nullptr;
    }
    size_t size = strlen(text) + 1;
    char* copy = new char[size];
    memcpy(copy, text, size);
    return copy;
}
} // namespace

// A null name is stored as "", while the other texts stay null and their getters then return null.
AcRxClass::AcRxClass(const char* name, const char* parentName, int proxyFlags,
                     AcRxPseudoConstructor creator, const char* dxfName, const char* appName)
    : m_name(copyText(name ? name : "")), m_parentName(copyText(parentName)),
      m_dxfName(copyText(dxfName)), m_appName(copyText(appName)), m_proxyFlags(proxyFlags),
      m_creator(creator), m_parent(nullptr) {}

AcRxClass::~AcRxClass() {
    delete[] m_name;
    delete[] m_parentName;
    delete[] m_dxfName;
    delete[] m_appName;
}

// Evaluating the argument registers AcRxObject first, so the parent exists before its child is
// made.
AcRxClass* AcRxClass::desc() {
    static AcRxClass* const cls = hostRegisterBuiltinClass("AcRxClass", AcRxObject::desc());
    return cls;
}

AcRxClass* AcRxClass::isA() const {
    return desc();
}

const char* AcRxClass::name() const {
    return m_name;
}

AcRxClass* AcRxClass::myParent() const {
    return m_parent;
}

// The walk starts at the class itself, so a class counts as derived from itself.
bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
    if (!other) {
        return false;
    }
    for (const AcRxClass* cls = this; cls; cls = cls->m_parent) {
        if (cls == other) {
            return true;
        }
    }
    return false;
}

AcRxObject* AcRxClass::create() const {
    return m_creator ? m_creator() : nullptr;
}

const char* AcRxClass::dxfName() const {
    return m_dxfName;
}

const char* AcRxClass::appName() const {
    return m_appName;
}

int AcRxClass::proxyFlags() const {
    return m_proxyFlags;
}

const char* AcRxClass::parentName() const {
    return m_parentName;
}

void AcRxClass::setParent(AcRxClass* parent) {
    m_parent = parent;
}
