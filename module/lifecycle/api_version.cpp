#include "lifecycle/api_version.h"

namespace {

// The stamp carries a 16-bit marker at bytes 4 and 5 (low byte first). While the
// marker holds kUnmixedMarker the state is left unmixed.
const Adesk::UInt8 kStamp[21] = {0x44, 0x4d, 0x56, 0x31, 0x3c, 0x9a, 0x07, 0xe2, 0x51, 0x6b, 0xd3,
                                 0x2f, 0x88, 0x14, 0xc6, 0x79, 0x0b, 0xa5, 0x3e, 0xf0, 0x62};
const Adesk::UInt16 kUnmixedMarker = 0xffff;
const char kDigitText[10] = "583014729";

Adesk::UInt16 StampMarker() {
    return static_cast<Adesk::UInt16>(kStamp[4] | (kStamp[5] << 8));
}

Adesk::UInt32 Digit(int position) {
    return static_cast<Adesk::UInt32>(kDigitText[position] - '0');
}

// Five digits of the text, at positions 1, 2, 4, 6 and 8, make one term.
Adesk::UInt32 DigitTerm() {
    const Adesk::UInt32 a = Digit(1) * 1009u;
    const Adesk::UInt32 b = Digit(2) * 73u;
    const Adesk::UInt32 c = Digit(4) * Digit(6);
    return (((a - b) << 7) ^ (c << 19)) + Digit(8);
}

Adesk::UInt32 Mix(Adesk::UInt32 state) {
    if (StampMarker() == kUnmixedMarker) {
        return state;
    }
    for (int i = 0; i < 21; ++i) {
        state ^= static_cast<Adesk::UInt32>(kStamp[i]) << ((i * 5) % 25);
    }
    return state ^ DigitTerm();
}

} // namespace

Adesk::UInt32 FirstApiVersionState(Adesk::UInt32 v) {
    return Mix(v) ^ ACRX_API_VERSION_R16;
}

Adesk::UInt32 AnswerApiVersion(Adesk::UInt32& state, Adesk::UInt32 v) {
    Adesk::UInt32 answer;
    if (state == 0) {
        answer = ACRX_API_VERSION_R16;
        state = FirstApiVersionState(v);
    } else {
        state ^= v;
        answer = state;
    }
    if (v == 0) {
        state = 0;
    }
    return answer;
}
