// The editor and its reactors.
#pragma once
#include "hostapi/rxclass.h"

class HOST_API AcRxEventReactor : public AcRxObject {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;
};

// Receives the editor's notifications; every handler of the base does nothing.
// Command names arrive as the command's global name in upper case.
class HOST_API AcEditorReactor : public AcRxEventReactor {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    virtual void unknownCommand(const char* cmdStr);
    virtual void commandWillStart(const char* cmdStr);
    virtual void commandEnded(const char* cmdStr);
    virtual void commandCancelled(const char* cmdStr);
    virtual void commandFailed(const char* cmdStr);
    virtual void lispWillStart(const char* firstLine);
    virtual void lispEnded();
    virtual void lispCancelled();
};

class HOST_API AcEditor : public AcRxObject {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;
    // The editor keeps each reactor once: adding one it holds already, or removing
    // one it does not hold, changes nothing.
    virtual void addReactor(AcEditorReactor* reactor) = 0;
    virtual void removeReactor(AcEditorReactor* reactor) = 0;
};
