#include "lifecycle/api_version.h"

// The handshake keeps the host from running a module built for another
// generation of its interface: the first answer names the generation the module
// was built for. The state that answer leaves, mixed with this module's stamp and
// digit text, makes the later answers particular to this build.
namespace {

constexpr Adesk::UInt8 kHandshakeStamp[21] = {0x44, 0x4d, 0x56, 0x31, 0x3c, 0x9a, 0x07,
                                              0xe2, 0x51, 0x6b, 0xd3, 0x2f, 0x88, 0x14,
                                              0xc6, 0x79, 0x0b, 0xa5, 0x3e, 0xf0, 0x62};
// A stamp whose marker, bytes 4 and 5 (low byte first), held 0xffff would leave
// the state unmixed; this one always mixes.
static_assert((kHandshakeStamp[4] | (kHandshakeStamp[5] << 8)) != 0xffff,
              "the stamp's marker turns the mixing off");
const char kDigitText[10] = "583014729";

Adesk::UInt32 Digit(int position) {
    return static_cast<Adesk::UInt32>(kDigitText[position] - '0');
}

// Five digits of the text, at positions 1, 2, 4, 6 and 8, make one term.
Adesk::UInt32 TermOfDigitText() {
    const Adesk::UInt32 a = Digit(1) * 1009u;
    const Adesk::UInt32 b = Digit(2) * 73u;
    const Adesk::UInt32 c = Digit(4) * Digit(6);
    return (((a - b) << 7) ^ (c << 19)) + Digit(8);
}

Adesk::UInt32 MixWithStamp(Adesk::UInt32 state) {
    for (int i = 0; i < 21; ++i) {
        state ^= static_cast<Adesk::UInt32>(kHandshakeStamp[i]) << ((i * 5) % 25);
    }
    return state ^ TermOfDigitText();
}

} // namespace

Adesk::UInt32 FirstApiVersionState(Adesk::UInt32 v) {
    return MixWithStamp(v) ^ ACRX_API_VERSION_R16;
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
