/*
 * Steps GetApiVersion through its call sequence, in which the answer depends on the calls before
 * it. That state outlives a test, so each test that calls it ends with a 0 call, which leaves it
 * reset for the next.
 */
#include "module/ModuleEntry.h"

#include "ixrx_version.h"

#include <gtest/gtest.h>

TEST(Handshake, FirstCallGivesTheVersionThenTheStateRevealsTheMix) {
    const std::uint32_t nonce = 0x12345678u;
    EXPECT_EQ(GetApiVersion(nonce), kIxApiVersion);
    const std::uint32_t second = 0x0F0F0F0Fu;
    EXPECT_EQ(GetApiVersion(second), IxHandshakeFirstState(nonce) ^ second);
    // A call with 0 gives the state and resets it: the next call is a first call again.
    EXPECT_EQ(GetApiVersion(0), IxHandshakeFirstState(nonce) ^ second);
    EXPECT_EQ(GetApiVersion(7), kIxApiVersion);
    EXPECT_EQ(GetApiVersion(0), IxHandshakeFirstState(7));
}

TEST(Handshake, FirstCallWithZeroLeavesNoState) {
    // With no state held, 0 also gets the version, and the call after it still counts as a first
    // call.
    EXPECT_EQ(GetApiVersion(0), kIxApiVersion);
    EXPECT_EQ(GetApiVersion(99), kIxApiVersion);
    EXPECT_EQ(GetApiVersion(0), IxHandshakeFirstState(99));
}

TEST(Handshake, TheMixDependsOnTheValue) {
    EXPECT_NE(IxHandshakeFirstState(1), IxHandshakeFirstState(2));
    EXPECT_NE(IxHandshakeFirstState(0x10000), kIxApiVersion);
}
