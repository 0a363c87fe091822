// What the host alone does with a run-time class: make it, and tie it to its
// parent, whose name it keeps until the class hierarchy is built. The sdk's class
// befriends this one alone, so a plug-in, which never sees this header, cannot
// name any of it.
#pragma once
#include "hostapi/rxclass.h"

class RxClassSide {
public:
    static AcRxClass* make(const char* name, const char* parentName, int proxyFlags,
                           AcRxPseudoConstructor creator, const char* dxfName,
                           const char* appName) {
        return new AcRxClass(name, parentName, proxyFlags, creator, dxfName, appName);
    }
    static const char* parentName(const AcRxClass& cls) { return cls.parentName(); }
    static void setParent(AcRxClass& cls, AcRxClass* parent) { cls.setParent(parent); }
};
