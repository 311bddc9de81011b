// The shipped help file, and scratch files made from it.
#pragma once

#include "korvel_test/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace help_test {

// Both named by the build (KORVEL_HELP_FILE, KORVEL_HELP_PAGES).
inline std::filesystem::path ShippedHelpFile() {
    return KORVEL_HELP_FILE;
}

inline std::filesystem::path HelpPageSources() {
    return KORVEL_HELP_PAGES;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A folder of its own for each test, removed afterwards. A fresh one each time: two runs of
// the suite at once (plain and sanitized builds) must not share files.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override { folder_.emplace(); }
    void TearDown() override { folder_.reset(); }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        return folder_->Write(name, bytes);
    }
    const std::filesystem::path& Folder() const { return folder_->path(); }

private:
    std::optional<korvel::test::TempFolder> folder_;
};

} // namespace help_test
