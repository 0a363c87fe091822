// LISP functions of an application.
#pragma once
#include "hostapi/host_api.h"

#define RTNORM 5100
#define RTERROR (-5001)
#define RTCAN (-5002)

// The number given here is the one acedRegFunc ties to a handler and acedGetFunCode reports back.
HOST_API int acedDefun(const char* name, short funcNumber);
HOST_API int acedRegFunc(int (*function)(), int funcNumber);
HOST_API int acedUndef(const char* name, short funcNumber);
HOST_API int acedGetFunCode();
