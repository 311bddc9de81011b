/*
 * Looks up services in the system registry by key and checks the run-time class of what comes
 * back. The parameterised test takes a key and an expected class and wants an object whose class
 * derives from it. The plain tests cover what must fail: derivation across the two services,
 * unknown or null keys, and application ids that the linker does not know.
 */
#include "ixrx.h"

#include <gtest/gtest.h>

namespace {

// The class is given as a function, called only in the test body, so building the parameter list
// calls no desc().
struct ServiceCase {
    const wchar_t* key;
    IxRxClass* (*desc)();
};

class RegistryTest : public testing::TestWithParam<ServiceCase> {};

TEST_P(RegistryTest, ServiceIsFoundAndIsOfItsClass) {
    IxRxObject* service = ixrxSysRegistry()->lookup(GetParam().key);
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->classOf()->isDerivedFrom(GetParam().desc()));
    EXPECT_TRUE(service->classOf()->isDerivedFrom(service->classOf()));
}

INSTANTIATE_TEST_SUITE_P(Services, RegistryTest,
                         testing::Values(ServiceCase{L"DynamicLinker", &IxRxDynamicLinker::desc},
                                         ServiceCase{L"ZORN_REGISTERED_COMMANDS",
                                                     &IxEdCommandStack::desc}));

TEST(Registry, ServicesAreNotOfEachOthersClass) {
    IxRxObject* linker = ixrxSysRegistry()->lookup(L"DynamicLinker");
    IxRxObject* commands = ixrxSysRegistry()->lookup(L"ZORN_REGISTERED_COMMANDS");
    ASSERT_NE(linker, nullptr);
    ASSERT_NE(commands, nullptr);
    EXPECT_FALSE(linker->classOf()->isDerivedFrom(IxEdCommandStack::desc()));
    EXPECT_FALSE(commands->classOf()->isDerivedFrom(IxRxDynamicLinker::desc()));
    // With ServiceIsFoundAndIsOfItsClass this makes the linker's own class a strict subclass: it
    // derives from IxRxDynamicLinker, but not the other way round.
    EXPECT_FALSE(IxRxDynamicLinker::desc()->isDerivedFrom(linker->classOf()));
    EXPECT_FALSE(ixrxSysRegistry()->classOf()->isDerivedFrom(IxRxDynamicLinker::desc()));
    EXPECT_FALSE(linker->classOf()->isDerivedFrom(nullptr));
}

TEST(Registry, UnknownKeysGiveNull) {
    // The first key differs from the registered one only in case, so keys are matched
    // case-sensitively.
    for (const wchar_t* key : {L"dynamiclinker", L"", L"NoSuchService"}) {
        EXPECT_EQ(ixrxSysRegistry()->lookup(key), nullptr) << key;
    }
    EXPECT_EQ(ixrxSysRegistry()->lookup(nullptr), nullptr);
}

TEST(Registry, LinkerRefusesUnknownApplicationIds) {
    auto* linker = static_cast<IxRxDynamicLinker*>(ixrxSysRegistry()->lookup(L"DynamicLinker"));
    // The address of a local serves as an id under which no module was loaded.
    int notAModule = 0;
    EXPECT_FALSE(linker->unlockModule(&notAModule));
    EXPECT_FALSE(linker->registerMultiDocAware(nullptr));
}

} // namespace
