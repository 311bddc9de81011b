/*
 * Runs zorn::CheckHandshake against imitation modules that keep or break the version handshake,
 * and checks the verdict, the version reported and the state left in the module. The imitations
 * keep their state between calls, so tests that share one depend on each check returning it to
 * zero.
 */
#include "handshake.h"
#include "ixrx_version.h"

#include <gtest/gtest.h>

namespace {

using zorn::HandshakeResult;

// Stand-ins for a module's ixrxGetApiVersion: the release's algorithm with a chosen version,
// with or without the table.
template <std::uint32_t Version, bool UseTable> std::uint32_t Module(std::uint32_t value) {
    // Each pair of template arguments has its own state; zero means that the next call counts as a
    // first call.
    static std::uint32_t state = 0;
    std::uint32_t result = Version;
    // A first call with 7 returns Version and stores 7 mixed with the table and Version. A
    // following call with 0 returns that stored state unchanged, then clears it below.
    if (state != 0) {
        state ^= value;
        result = state;
    } else {
        state = value;
        if (UseTable) {
            for (unsigned i = 0; i < std::size(kIxHandshakeTable); ++i) {
                state ^= static_cast<std::uint32_t>(kIxHandshakeTable[i]) << IxHandshakeShift(i);
            }
            state ^= IxHandshakeExtraValue();
        }
        state ^= Version;
    }
    if (value == 0) {
        state = 0;
    }
    return result;
}

std::uint32_t AlwaysVersion(std::uint32_t) {
    return kIxApiVersion;
}

// The major version sits in the upper 16 bits, so adding 1 changes the minor part and adding 1 <<
// 16 the major part.
constexpr std::uint32_t kNextMinor = kIxApiVersion + 1;
constexpr std::uint32_t kOtherMajor = kIxApiVersion + (1u << 16);

struct Case {
    const char* what;
    IxRxGetApiVersionFn module;
    HandshakeResult expected;
};

class HandshakeTest : public testing::TestWithParam<Case> {};

TEST_P(HandshakeTest, Result) {
    for (const std::uint32_t nonce : {1u, 0x12345678u, 0xFFFFFFFFu}) {
        const auto outcome = zorn::CheckHandshake(GetParam().module, nonce);
        EXPECT_EQ(outcome.result, GetParam().expected) << GetParam().what << " nonce " << nonce;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modules, HandshakeTest,
    testing::Values(
        Case{"this release", &Module<kIxApiVersion, true>, HandshakeResult::Ok},
        Case{"a later minor version", &Module<kNextMinor, true>, HandshakeResult::Ok},
        Case{"another major version", &Module<kOtherMajor, true>, HandshakeResult::WrongMajor},
        Case{"marker set: no table", &Module<kIxApiVersion, false>, HandshakeResult::WrongState},
        Case{"no state at all", &AlwaysVersion, HandshakeResult::WrongState}));

TEST(Handshake, LeavesTheModuleReadyForAFirstCall) {
    const auto module = &Module<kIxApiVersion, true>;
    ASSERT_EQ(zorn::CheckHandshake(module, 7).result, HandshakeResult::Ok);
    // This returns the plain version only if the check left the state at zero; the call with 0
    // then reads the new state and clears it.
    EXPECT_EQ(module(99), kIxApiVersion) << "after the check, the next call is a first call";
    EXPECT_EQ(module(0), IxHandshakeFirstState(99));
}

TEST(Handshake, ReportsTheModulesVersion) {
    EXPECT_EQ(zorn::CheckHandshake(&Module<kOtherMajor, true>, 5).moduleVersion, kOtherMajor);
}

} // namespace
