// Korvel's entry point called directly, as the host would, without its resource library.
#include "command_stack.h"
#include "korvel_test/program_folder.h"
#include "korvel_test/run_zorn.h"

#include "ixrx.h"
#include "win/library.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

void Probe() {}

bool Registered(const wchar_t* name) {
    return zorn::CommandStack::Instance().Find(name, true).has_value();
}

IxEdCommandStack* Commands() {
    return static_cast<IxEdCommandStack*>(ixrxSysRegistry()->lookup(L"ZORN_REGISTERED_COMMANDS"));
}

TEST(KorvelEntry, WithoutItsResourcesItFailsAndUnloadStillRemovesItsGroup) {
    if (!fs::exists(korvel::test::BinFolder() / "korvel.so")) {
        GTEST_SKIP() << "korvel.so is not built";
    }
    // The module's folder and the host's module folder both lack the resource library.
    const korvel::test::ProgramFolder bin({"IxTreskoRes.dll"});
    platform::SetHostModuleFolder(bin.Folder().c_str());
    HMODULE korvel = LoadLibraryW((bin / "korvel.so").wstring().c_str());
    ASSERT_NE(korvel, nullptr);
    auto entry = reinterpret_cast<IxRxEntryPointFn>(GetProcAddress(korvel, IXRX_ENTRY_POINT_NAME));
    ASSERT_NE(entry, nullptr);

    // A command of the module's group from before, to see the group go.
    Commands()->registerCommand(L"Vexa:Korvel", L"KORVELPROBE", L"KORVELPROBE", 0, &Probe);
    int appId = 0;
    EXPECT_EQ(entry(IXRX_INIT_APP_MSG, &appId), static_cast<std::uint32_t>(IXRX_RET_ERROR));
    EXPECT_FALSE(Registered(L"KORVEL"));
    EXPECT_EQ(GetModuleHandleW(L"IxTreskoRes.dll"), nullptr);

    // Messages other than load and unload change nothing.
    for (std::uint32_t message : {0u, 3u, 7u, 0xFFFFFFFFu}) {
        EXPECT_EQ(entry(message, &appId), static_cast<std::uint32_t>(IXRX_RET_OK));
    }
    EXPECT_TRUE(Registered(L"KORVELPROBE"));

    EXPECT_EQ(entry(IXRX_UNLOAD_APP_MSG, &appId), static_cast<std::uint32_t>(IXRX_RET_OK));
    EXPECT_FALSE(Registered(L"KORVELPROBE"));
    EXPECT_TRUE(FreeLibrary(korvel));
    platform::SetHostModuleFolder(nullptr);
}

} // namespace
