// The command stack.
#pragma once
#include "hostapi/rxclass.h"
#include "hostapi/lisp.h"

#define ACRX_CMD_MODAL 0x00000000
#define ACRX_CMD_TRANSPARENT 0x00000001
#define ACRX_CMD_USEPICKSET 0x00000002
#define ACRX_CMD_REDRAW 0x00000004
#define ACRX_CMD_NOINTERNALLOCK 0x00004000
#define ACRX_CMD_SESSION 0x00200000

typedef void (*AcRxFunctionPtr)();

class AcEdUIContext;

class HOST_API AcEdCommand : public AcRxObject {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;
    virtual const char* groupName() const = 0;
    virtual const char* globalName() const = 0;
    virtual const char* localName() const = 0;
    virtual Adesk::Int32 commandFlags() const = 0;
    virtual AcRxFunctionPtr functionAddr() const = 0;
    virtual AcEdUIContext* UIContext() const = 0;
    virtual int functionCode() const = 0;
    virtual HINSTANCE resourceHandle() const = 0;
    // The line the host's command list shows for the command; empty until its
    // application gave one (setCommandDescription).
    virtual const char* description() const = 0;
};

class HOST_API AcEdCommandStack : public AcRxObject {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;
    virtual Acad::ErrorStatus addCommand(const char* cmdGroupName, const char* cmdGlobalName,
                                         const char* cmdLocalName, Adesk::Int32 commandFlags,
                                         AcRxFunctionPtr functionAddr, AcEdUIContext* UIContext,
                                         int fcode, HINSTANCE hResourceHandle,
                                         AcEdCommand** cmdPtrRet) = 0;
    virtual Acad::ErrorStatus removeCmd(const char* cmdGroupName, const char* cmdGlobalName) = 0;
    // What a registered command does, in one line, for the host's command list;
    // a later call replaces it, and it goes with the command. eKeyNotFound when the
    // group has no command of that global name, eInvalidInput for a null text.
    virtual Acad::ErrorStatus setCommandDescription(const char* cmdGroupName,
                                                    const char* cmdGlobalName,
                                                    const char* description) = 0;
    virtual Acad::ErrorStatus removeGroup(const char* groupName) = 0;
    // Names are compared without regard to case.
    virtual AcEdCommand* lookupGlobalCmd(const char* globalName) = 0;
    virtual AcEdCommand* lookupLocalCmd(const char* localName) = 0;
    virtual AcEdCommand* lookupCmd(const char* name) = 0;
};

// How the running command of an application ends, for the editor's notification
// that follows it: RTNORM ended (what a command that says nothing gets), RTCAN
// cancelled, RTERROR failed. The last call before the command function returns
// decides. Returns RTNORM, or RTERROR when no command of an application is the
// innermost running command or the status is none of the three.
HOST_API int acedSetCommandStatus(int status);
