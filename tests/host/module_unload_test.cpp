// Unloading a module takes it, and what it loaded, out of the process.
#include "command_stack.h"
#include "output_capture.h"
#include "win/library.h"
#include "zorn/command_line.h"
#include "zorn/modules.h"

#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Whether a library of that file name is mapped into this process.
bool IsMapped(const std::string& fileName) {
    // dl_iterate_phdr takes a plain function pointer, so the lambda cannot capture; the name and
    // the answer travel through its data pointer.
    struct Search {
        const std::string* name;
        bool found = false;
    } search{&fileName};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            // The linker may report a full path, so only the last part is compared.
            if (info->dlpi_name != nullptr &&
                std::filesystem::path(info->dlpi_name).filename() == *s->name) {
                s->found = true;
            }
            // Zero asks for the next library; any other value would end the walk.
            return 0;
        },
        &search);
    return search.found;
}

std::filesystem::path Bin() {
    const char* bin = std::getenv("KORVEL_BIN");
    // Without the variable the path is empty, and the module is then looked for in the working
    // folder.
    return bin != nullptr ? bin : "";
}

TEST(ModuleUnload, UnloadFreesTheModuleAndItsResourceLibrary) {
    const auto korvel = Bin() / "korvel.so";
    if (!std::filesystem::exists(korvel)) {
        GTEST_SKIP() << "korvel.so is not built";
    }
    OutputCapture output;
    ASSERT_TRUE(zorn::LoadModule(korvel.wstring()));
    EXPECT_TRUE(IsMapped("korvel.so"));
    // Checked before the unload as well, since otherwise the library's absence afterwards would
    // prove nothing.
    EXPECT_NE(GetModuleHandleW(L"IxTreskoRes.dll"), nullptr);
    EXPECT_TRUE(zorn::CommandStack::Instance().Find(L"KORVEL", true));
    zorn::ExecuteCommandLine(L"UNLOAD korvel");
    EXPECT_EQ(output.lines, (std::vector<std::wstring>{L"Module korvel unloaded."}));
    EXPECT_FALSE(zorn::CommandStack::Instance().Find(L"KORVEL", true));
    EXPECT_EQ(GetModuleHandleW(L"IxTreskoRes.dll"), nullptr);
    EXPECT_FALSE(IsMapped("korvel.so"));
}

TEST(ModuleUnload, AModuleThatFailsToStartIsNotLeftMapped) {
    OutputCapture output;
    // This module registers FAILMOD and does not remove it at unload, so the host must drop the
    // command itself; a leftover entry would point into unmapped code.
    EXPECT_FALSE(zorn::LoadModule(TEST_MODULE_DIR L"/test_module_failing.so"));
    EXPECT_FALSE(IsMapped("test_module_failing.so"));
    EXPECT_FALSE(zorn::CommandStack::Instance().Find(L"FAILMOD", true));
}

} // namespace
