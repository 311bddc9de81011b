#include "handshake.h"

#include "ixrx_version.h"

#include <random>

namespace zorn {
namespace {

// The module mixes in its own version, which may differ from ours in the minor part.
std::uint32_t ExpectedState(std::uint32_t nonce, std::uint32_t moduleVersion) {
    return IxHandshakeFirstState(nonce) ^ kIxApiVersion ^ moduleVersion;
}

} // namespace

HandshakeOutcome CheckHandshake(IxRxGetApiVersionFn getApiVersion, std::uint32_t nonce) {
    HandshakeOutcome outcome;
    outcome.moduleVersion = getApiVersion(nonce);
    // The second call always runs, so that the module's state is reset whatever the answer.
    const std::uint32_t state = getApiVersion(0);
    if (outcome.moduleVersion >> 16 != kIxApiVersion >> 16) {
        outcome.result = HandshakeResult::WrongMajor;
    } else if (state != ExpectedState(nonce, outcome.moduleVersion)) {
        outcome.result = HandshakeResult::WrongState;
    } else {
        outcome.result = HandshakeResult::Ok;
    }
    return outcome;
}

std::uint32_t NewHandshakeNonce() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::uint32_t> distribution(1, UINT32_MAX);
    return distribution(generator);
}

} // namespace zorn
