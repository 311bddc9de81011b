// A module for the host's tests. One source, built as several modules that each behave in
// one way, chosen by TEST_MODULE_KIND:
//   hello      loads, unlocks itself, registers HELLOMOD (local name HALLO) and HELLOTHROW
//   locked     as hello, with LOCKEDMOD, but never unlocks itself
//   failing    registers FAILMOD, then fails its load message (result 3) and leaves the
//              command behind at unload
//   noentry    has no entry point
//   wrongmajor answers the handshake with another major version
//   badstate   answers with the right version but the wrong check value
// Every module prints "<kind>: unload" at its unload message.
#include "ixrx.h"
#include "ixrx_version.h"
#include "ixut.h"

#include <stdexcept>

#define KIND_hello 1
#define KIND_locked 2
#define KIND_failing 3
#define KIND_noentry 4
#define KIND_wrongmajor 5
#define KIND_badstate 6
#define KIND_VALUE(k) KIND_##k
#define KIND_OF(k) KIND_VALUE(k)
#define STRINGIFY_VALUE(k) #k
#define STRINGIFY(k) STRINGIFY_VALUE(k)

namespace {

constexpr int kKind = KIND_OF(TEST_MODULE_KIND);
constexpr const wchar_t* kTag = L"" STRINGIFY(TEST_MODULE_KIND);
constexpr const wchar_t* kGroup = L"Test:" STRINGIFY(TEST_MODULE_KIND);

std::uint32_t handshakeState = 0;

constexpr std::uint32_t ReportedVersion() {
    return kKind == KIND_wrongmajor ? ((kIxApiVersion >> 16) - 1) << 16 : kIxApiVersion;
}

// The release's handshake; "badstate" leaves the table out, as a module with the marker set
// would.
std::uint32_t Handshake(std::uint32_t value) {
    std::uint32_t result;
    if (handshakeState != 0) {
        handshakeState ^= value;
        result = handshakeState;
    } else {
        handshakeState = value;
        if (kKind != KIND_badstate) {
            for (unsigned i = 0; i < sizeof kIxHandshakeTable / sizeof kIxHandshakeTable[0]; ++i) {
                handshakeState ^= static_cast<std::uint32_t>(kIxHandshakeTable[i])
                                  << IxHandshakeShift(i);
            }
            handshakeState ^= IxHandshakeExtraValue();
        }
        handshakeState ^= ReportedVersion();
        result = ReportedVersion();
    }
    if (value == 0) {
        handshakeState = 0;
    }
    return result;
}

template <class Service> Service* Lookup(const wchar_t* key) {
    IxRxObject* object = ixrxSysRegistry()->lookup(key);
    if (object == nullptr || !object->classOf()->isDerivedFrom(Service::desc())) {
        return nullptr;
    }
    return static_cast<Service*>(object);
}

IxEdCommandStack* Commands() {
    return Lookup<IxEdCommandStack>(L"ZORN_REGISTERED_COMMANDS");
}

void OnHello() {
    ixutPrintf(L"\n%s: hello from the test module", kTag);
}

void OnThrow() {
    throw std::runtime_error("a command that fails");
}

[[maybe_unused]] std::uint32_t OnLoad(void* appId) {
    if (kKind != KIND_locked) {
        Lookup<IxRxDynamicLinker>(L"DynamicLinker")->unlockModule(appId);
    }
    const wchar_t* name = kKind == KIND_locked    ? L"LOCKEDMOD"
                          : kKind == KIND_failing ? L"FAILMOD"
                                                  : L"HELLOMOD";
    Commands()->registerCommand(kGroup, name, kKind == KIND_hello ? L"HALLO" : nullptr, 0, OnHello);
    if (kKind == KIND_hello) {
        Commands()->registerCommand(kGroup, L"HELLOTHROW", nullptr, 0, OnThrow);
    }
    return kKind == KIND_failing ? IXRX_RET_ERROR : IXRX_RET_OK;
}

[[maybe_unused]] std::uint32_t OnUnload() {
    if (kKind != KIND_failing) {
        Commands()->removeCommandGroup(kGroup);
    }
    ixutPrintf(L"%s: unload", kTag);
    return IXRX_RET_OK;
}

} // namespace

extern "C" KORVEL_EXPORT std::uint32_t ixrxGetApiVersion(std::uint32_t value) {
    return Handshake(value);
}

#if KIND_OF(TEST_MODULE_KIND) != KIND_noentry
extern "C" KORVEL_EXPORT std::uint32_t ixrxEntryPoint(std::uint32_t message, void* appId) {
    switch (message) {
    case IXRX_INIT_APP_MSG:
        return OnLoad(appId);
    case IXRX_UNLOAD_APP_MSG:
        return OnUnload();
    default:
        return IXRX_RET_OK;
    }
}
#endif
