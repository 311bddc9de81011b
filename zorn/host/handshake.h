// The version handshake that a module must pass before its entry point is called.
#pragma once

#include "ixrx.h"

#include <cstdint>

namespace zorn {

enum class HandshakeResult {
    Ok,
    WrongMajor, // the module was built for another major version of the host interface
    WrongState, // the module's check value is not the one this host release expects
};

struct HandshakeOutcome {
    HandshakeResult result = HandshakeResult::WrongState;
    std::uint32_t moduleVersion = 0; // what the first call gave
};

// First call with `nonce` (not 0): the module's API version, whose major must be ours.
// Second call with 0: the state that the first call left, which also resets the module's
// handshake state, so that the next call is a first call again.
HandshakeOutcome CheckHandshake(IxRxGetApiVersionFn getApiVersion, std::uint32_t nonce);

// A fresh value for the first call, never 0.
std::uint32_t NewHandshakeNonce();

} // namespace zorn
