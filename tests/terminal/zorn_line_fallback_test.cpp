// zorn without a terminal and without --headless: the line-by-line command line, prompts
// included.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(ZornWithoutATerminal, RunsTheLineLoopWithPrompts) {
    char folderName[] = "/tmp/korvel-zorn-XXXXXX";
    ASSERT_NE(mkdtemp(folderName), nullptr);
    const std::filesystem::path folder = folderName;
    const std::string command = "cd '" + folder.string() + "' && printf 'LUNITS\\nQUIT\\n' | '" +
                                KORVEL_ZORN + "' --profile '" + (folder / "profile.ini").string() +
                                "' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        output.append(chunk, n);
    }
    const int status = pclose(pipe);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(status, 0);
    EXPECT_NE(output.find("Command: LUNITS = 2"), std::string::npos) << output;
    // Nothing of the full-screen terminal: no escape sequences.
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
}

} // namespace
