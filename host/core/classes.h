// The host's own runtime classes, inside hostcore.
#pragma once
#include "hostapi/rxclass.h"

// The descriptor of one of the host's own classes, registered in the class
// dictionary with its parent (null only for AcRxObject). A second call with the
// same name returns the class made by the first. Host classes cannot be deleted
// with deleteAcRxClass.
AcRxClass* hostRegisterBuiltinClass(const char* name, AcRxClass* parent);
bool hostIsBuiltinClass(const AcRxClass* cls);
