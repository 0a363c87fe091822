/*
 * Gives the two reactor classes their class objects and the editor reactor its default handlers.
 * Each class is registered on first use, after its parent. The handlers are empty, so a derived
 * reactor overrides just the notifications it wants and the rest pass without effect.
 */
#include "core/classes.h"
#include "hostapi/editor.h"

AcRxClass* AcRxEventReactor::desc() {
    static AcRxClass* const cls = hostRegisterBuiltinClass("AcRxEventReactor", AcRxObject::desc());
    return cls;
}

AcRxClass* AcRxEventReactor::isA() const {
    return desc();
}

AcRxClass* AcEditorReactor::desc() {
    static AcRxClass* const cls =
        hostRegisterBuiltinClass("AcEditorReactor", AcRxEventReactor::desc());
    return cls;
}

AcRxClass* AcEditorReactor::isA() const {
    return desc();
}

void AcEditorReactor::unknownCommand(const char*) {}
void AcEditorReactor::commandWillStart(const char*) {}
void AcEditorReactor::commandEnded(const char*) {}
void AcEditorReactor::commandCancelled(const char*) {}
void AcEditorReactor::commandFailed(const char*) {}
void AcEditorReactor::lispWillStart(const char*) {}
void AcEditorReactor::lispEnded() {}
void AcEditorReactor::lispCancelled() {}
