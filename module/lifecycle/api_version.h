// The API version handshake with the host.
#pragma once
#include "hostapi/host_api.h"

// Answers one handshake call with the value v and advances state. A first call
// (state 0) answers the API version and leaves a mixed state; a later call
// answers state XOR v. A call with 0 leaves the state at 0, so the next call
// answers as a first call.
Adesk::UInt32 AnswerApiVersion(Adesk::UInt32& state, Adesk::UInt32 v);

// What a first call with the value v leaves in the state when v is not 0.
Adesk::UInt32 FirstApiVersionState(Adesk::UInt32 v);
