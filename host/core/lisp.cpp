/*
 * Keeps the defined LISP function names with their numbers, and counts the calls, in one
 * function-local static. The entry points count a call before they check it, so refused calls show
 * up in hostLispCallCount too. The function code travels apart from the names: hostSetFunCode
 * stores it and acedGetFunCode hands it out.
 */
#include "core/counters.h"
#include "core/names.h"
#include "inspect/host_view_core.h"
#include "hostapi/lisp.h"

#include <map>
#include <string>

namespace {
struct LispFunctions {
    int calls[kHostLispCallKinds] = {};
    int funCode = -1;
    std::map<std::string, int> defined; // by upper-case name
};

LispFunctions& lisp() {
    static LispFunctions state;
    return state;
}
} // namespace

int acedDefun(const char* name, short funcNumber) {
    LispFunctions& state = lisp();
    ++state.calls[kHostDefun];
    if (!name || !*name) {
        return RTERROR;
    }
    // A second definition replaces the number, so acedUndef with the old number then fails.
    state.defined[upperName(name)] = funcNumber;
    return RTNORM;
}

int acedRegFunc(int (*function)(), int funcNumber) {
    ++lisp().calls[kHostRegFunc];
    return function ? RTNORM : RTERROR;
}

int acedUndef(const char* name, short funcNumber) {
    LispFunctions& state = lisp();
    ++state.calls[kHostUndef];
    // A null name becomes "" here, a key that acedDefun refuses to store, so it ends in RTERROR.
    auto found = state.defined.find(upperName(name));
    if (found == state.defined.end() || found->second != funcNumber) {
        return RTERROR;
    }
    state.defined.erase(found);
    return RTNORM;
}

int acedGetFunCode() {
    ++lisp().calls[kHostGetFunCode];
    return lisp().funCode;
}

int hostLispCallCount(HostLispCall which) {
    return which >= 0 && which < kHostLispCallKinds ? lisp().calls[which] : 0;
}

void hostSetFunCode(int code) {
    lisp().funCode = code;
}

bool hostLispFunctionDefined(const char* name) {
    return name && lisp().defined.count(upperName(name)) > 0;
}

// Definitions survive the reset.
void resetLispCounters() {
    LispFunctions& state = lisp();
    for (int& count : state.calls) {
        count = 0;
    }
    state.funCode = -1;
}
