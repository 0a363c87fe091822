// The API version handshake as a sequence of calls on one state.
#include <gtest/gtest.h>

#include <vector>

#include "lifecycle/api_version.h"

namespace {

// What a call is expected to answer, given the seed of the run.
enum Expect {
    kVersion,      // the API version, as to a first call
    kStateXorArgs, // the state left by the first call XOR every value since
};

struct Call {
    Adesk::UInt32 value;
    Expect expect;
};

struct HandshakeCase {
    const char* name;
    std::vector<Call> calls;
};

TEST(ApiVersion, AnswersAsTheStateMachineSays) {
    const std::vector<HandshakeCase> cases = {
        {"first call", {{0x1234u, kVersion}}},
        {"later calls xor", {{0x1234u, kVersion}, {0x10u, kStateXorArgs}, {0x20u, kStateXorArgs}}},
        {"same value twice cancels",
         {{0xbeefu, kVersion}, {0x5u, kStateXorArgs}, {0x5u, kStateXorArgs}}},
        {"zero resets after answering",
         {{0x1234u, kVersion}, {0u, kStateXorArgs}, {0x77u, kVersion}, {0x1u, kStateXorArgs}}},
        {"first call with zero", {{0u, kVersion}, {0u, kVersion}, {0x42u, kVersion}}},
        {"host's seed then reset", {{0xa5a5a5a5u, kVersion}, {0u, kStateXorArgs}, {9u, kVersion}}},
    };
    for (const HandshakeCase& c : cases) {
        Adesk::UInt32 state = 0;
        Adesk::UInt32 expectedState = 0;
        for (size_t i = 0; i < c.calls.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + ", call " + std::to_string(i));
            const Call& call = c.calls[i];
            Adesk::UInt32 expected;
            if (call.expect == kVersion) {
                expected = ACRX_API_VERSION_R16;
                expectedState = FirstApiVersionState(call.value);
            } else {
                expectedState ^= call.value;
                expected = expectedState;
            }
            EXPECT_EQ(expected, AnswerApiVersion(state, call.value));
            EXPECT_EQ(call.value == 0 ? 0u : expectedState, state);
            if (call.value == 0) {
                expectedState = 0;
            }
        }
    }
}

TEST(ApiVersion, FirstCallMixesTheValueWithTheStamp) {
    const Adesk::UInt32 values[] = {1u, 0x1234u, 0x80000000u, 0xffffffffu};
    for (Adesk::UInt32 v : values) {
        SCOPED_TRACE(v);
        Adesk::UInt32 state = 0;
        AnswerApiVersion(state, v);
        EXPECT_EQ(FirstApiVersionState(v), state);
        // Not merely the value combined with the version: the stamp took part.
        EXPECT_NE(v ^ ACRX_API_VERSION_R16, state);
    }
}

TEST(ApiVersion, HostsAcceptanceTestPassesOnTheFirstAnswer) {
    Adesk::UInt32 state = 0;
    const Adesk::UInt32 answer = AnswerApiVersion(state, 0x13572468u);
    EXPECT_EQ(0x00100000u, answer & 0xffff0000u);
    AnswerApiVersion(state, 0);
    EXPECT_EQ(0u, state);
}

} // namespace
