/*
 * Creates, links and deletes runtime class descriptors held in the class dictionary. newAcRxClass
 * links a new class to its parent if that is already registered, and acrxBuildClassHierarchy later
 * links those whose parent came after them. deleteAcRxClass removes a class once no registered
 * class is linked to it as parent. Calls are counted by kind, and the latest refusal's reason is
 * kept for hostLastClassRefusal.
 */
#include "core/classes.h"
#include "core/rx_class_side.h"
#include "core/counters.h"
#include "core/host_dictionary.h"
#include "core/text_format.h"
#include "inspect/host_view_core.h"

#include <string>

namespace {
struct ClassCalls {
    int count[kHostClassCallKinds] = {};
    std::string lastRefusal;
};

ClassCalls& calls() {
    static ClassCalls state;
    return state;
}

HostDictionary& classDictionary() {
    return *static_cast<HostDictionary*>(acrxClassDictionary());
}

AcRxClass* registeredClass(const char* name) {
    return static_cast<AcRxClass*>(classDictionary().at(name));
}

void refuse(const std::string& why) {
    calls().lastRefusal = why;
}

// Setting parent as cls's parent must not close a loop.
bool wouldLoop(const AcRxClass* cls, const AcRxClass* parent) {
    // If Line already derives from Curve, making Line the parent of Curve would close a circle,
    // and a walk up the parents would not end.
    return parent && parent->isDerivedFrom(cls);
}
} // namespace

AcRxClass* newAcRxClass(const char* className, const char* parentClassName, int proxyFlags,
                        AcRxPseudoConstructor pseudoConstructor, const char* dxfName,
                        const char* appName) {
    // Counted before the checks, so refused calls are included.
    ++calls().count[kHostNewClass];
    if (!className || !*className) {
        refuse("newAcRxClass: Klasse ohne Namen");
        return nullptr;
    }
    if (classDictionary().has(className)) {
        refuse(formatText("newAcRxClass: Klasse \"%s\" ist bereits registriert", className));
        return nullptr;
    }
    // A null or empty parent name stands for AcRxObject.
    const char* parentName =
        parentClassName && *parentClassName ? parentClassName : AcRxObject::desc()->name();
    AcRxClass* cls =
        RxClassSide::make(className, parentName, proxyFlags, pseudoConstructor, dxfName, appName);
    // The parent may not be registered yet. The class is entered all the same, and its stored
    // parent name lets acrxBuildClassHierarchy link it later.
    RxClassSide::setParent(*cls, registeredClass(parentName));
    classDictionary().atPut(className, cls);
    return cls;
}

void acrxBuildClassHierarchy() {
    ++calls().count[kHostBuildHierarchy];
    HostDictionary& dictionary = classDictionary();
    for (size_t i = 0; i < dictionary.numEntries(); ++i) {
        AcRxClass* cls = static_cast<AcRxClass*>(dictionary.entryAt(i));
        // Skipping classes that already have a parent means a repeated call leaves existing links
        // alone.
        if (cls->myParent() || !RxClassSide::parentName(*cls)) {
            continue;
        }
        AcRxClass* parent = registeredClass(RxClassSide::parentName(*cls));
        // A class whose parent is still missing stays unlinked, and the next call tries it again.
        if (parent && !wouldLoop(cls, parent)) {
            RxClassSide::setParent(*cls, parent);
        }
    }
}

void deleteAcRxClass(AcRxClass* cls) {
    ++calls().count[kHostDeleteClass];
    if (!cls) {
        refuse("deleteAcRxClass: keine Klasse");
        return;
    }
    HostDictionary& dictionary = classDictionary();
    // The dictionary must hold this very descriptor under its name; a different one with the same
    // name is refused. The name is read from cls, so the pointer must still be live.
    if (registeredClass(cls->name()) != cls) {
        refuse("deleteAcRxClass: Klasse ist nicht registriert");
        return;
    }
    if (hostIsBuiltinClass(cls)) {
        refuse(formatText("deleteAcRxClass: \"%s\" ist eine Klasse des Programms", cls->name()));
        return;
    }
    for (size_t i = 0; i < dictionary.numEntries(); ++i) {
        AcRxClass* other = static_cast<AcRxClass*>(dictionary.entryAt(i));
        // Deleting a class that others link to would leave their parent pointers dangling.
        if (other->myParent() == cls) {
            refuse(formatText("deleteAcRxClass: \"%s\" hat noch die abgeleitete Klasse \"%s\"",
                              cls->name(), other->name()));
            return;
        }
    }
    // The entry goes first, because its key is read from cls and the dictionary must not keep a
    // pointer to a deleted class.
    dictionary.remove(cls->name());
    delete cls;
}

bool hostClassRegistered(const char* className) {
    return className && classDictionary().has(className);
}

const char* hostClassParentName(const char* className) {
    AcRxClass* cls = className ? registeredClass(className) : nullptr;
    AcRxClass* parent = cls ? cls->myParent() : nullptr;
    return parent ? parent->name() : nullptr;
}

int hostClassCallCount(HostClassCall which) {
    // A kind outside the array yields 0 instead of an out-of-bounds read.
    return which >= 0 && which < kHostClassCallKinds ? calls().count[which] : 0;
}

const char* hostLastClassRefusal() {
    return calls().lastRefusal.c_str();
}

void resetClassCounters() {
    calls() = ClassCalls();
}
