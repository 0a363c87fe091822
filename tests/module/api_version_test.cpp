// The API version handshake as sequences of calls on one state, against fixed
// figures: the host checks them, so a change to the stamp, the digit text or the
// mixing must show here.
#include <gtest/gtest.h>

#include <vector>

#include "lifecycle/api_version.h"

namespace {

// Written out here and not taken from the header, so that a changed stamp fails the test.
const Adesk::UInt32 kVersion = 0x00100000u;

// One step of a sequence: the value passed in, the answer expected back, and the state the call
// must leave for the next one.
struct Call {
    Adesk::UInt32 value;
    Adesk::UInt32 answer;
    Adesk::UInt32 stateAfter;
};

struct HandshakeCase {
    const char* name;
    std::vector<Call> calls;
};

// The rows follow three rules. With state 0 the answer is the version and the state becomes the
// mixed value. With any other state the value is xored in and the result is also the answer:
// 0x06102d6b with 0x10 gives 0x06102d7b. A value of 0 gives back the state and then clears it.
TEST(ApiVersion, AnswersAndStatesOfCallSequences) {
    const std::vector<HandshakeCase> cases = {
        {"first call", {{0x1234u, kVersion, 0x06102d6bu}}},
        {"later calls xor",
         {{0x1234u, kVersion, 0x06102d6bu},
          {0x10u, 0x06102d7bu, 0x06102d7bu},
          {0x20u, 0x06102d5bu, 0x06102d5bu}}},
        {"same value twice cancels",
         {{0xbeefu, kVersion, 0x061081b0u},
          {0x5u, 0x061081b5u, 0x061081b5u},
          {0x5u, 0x061081b0u, 0x061081b0u}}},
        {"zero resets after answering",
         {{0x1234u, kVersion, 0x06102d6bu},
          {0u, 0x06102d6bu, 0u},
          {0x77u, kVersion, 0x06103f28u},
          {0x1u, 0x06103f29u, 0x06103f29u}}},
        {"first call with zero",
         {{0u, kVersion, 0u}, {0u, kVersion, 0u}, {0x42u, kVersion, 0x06103f1du}}},
        {"host's seed then reset",
         {{0xa5a5a5a5u, kVersion, 0xa3b59afau},
          {0u, 0xa3b59afau, 0u},
          {9u, kVersion, 0x06103f56u}}},
    };
    for (const HandshakeCase& c : cases) {
        // Starts at 0 for each case and is then carried through its calls, so the order of the
        // rows in a case matters.
        Adesk::UInt32 state = 0;
        for (size_t i = 0; i < c.calls.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + ", call " + std::to_string(i));
            const Call& call = c.calls[i];
            // This must come before the state check, because the call itself changes the state.
            EXPECT_EQ(call.answer, AnswerApiVersion(state, call.value));
            EXPECT_EQ(call.stateAfter, state);
        }
    }
}

// In these rows the new state is the value xored with 0x06103f5f, so 1 gives 0x06103f5e. The top
// bit and all bits set show that the full 32 bits take part.
TEST(ApiVersion, FirstCallMixesTheValueWithTheStamp) {
    const struct {
        Adesk::UInt32 value;
        Adesk::UInt32 state;
    } cases[] = {
        {1u, 0x06103f5eu},
        {0x1234u, 0x06102d6bu},
        {0x80000000u, 0x86103f5fu},
        {0xffffffffu, 0xf9efc0a0u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.state, FirstApiVersionState(c.value));
        Adesk::UInt32 state = 0;
        EXPECT_EQ(kVersion, AnswerApiVersion(state, c.value));
        EXPECT_EQ(c.state, state);
    }
}

TEST(ApiVersion, HostsAcceptanceTestPassesOnTheFirstAnswer) {
    Adesk::UInt32 state = 0;
    const Adesk::UInt32 answer = AnswerApiVersion(state, 0x13572468u);
    EXPECT_EQ(0x00100000u, answer);
    // The low half of the version is zero, so masking it off leaves the answer unchanged.
    EXPECT_EQ(0x00100000u, answer & 0xffff0000u);
    EXPECT_EQ(0x15471b37u, state);
    EXPECT_EQ(0x15471b37u, AnswerApiVersion(state, 0));
    EXPECT_EQ(0u, state);
}

} // namespace
