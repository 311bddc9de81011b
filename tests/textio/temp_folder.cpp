/*
 * Gives a test a fresh folder, moves raw bytes into and out of its files and deletes it with the
 * object; a second class switches the active code page for a scope. Path joins names to root_ for
 * the other helpers. Nested code page scopes must end in reverse order, since each restores the
 * page it found.
 */
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

TempFolder::TempFolder() {
    // mkdtemp replaces the six X characters in place, so the string must be writable and end with
    // them.
    std::string pattern = (std::filesystem::temp_directory_path() / "textio-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "no temporary folder";
    }
    root_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string TempFolder::Path(const std::string& name) const {
    return root_ + "/" + name;
}

std::wstring TempFolder::WidePath(const std::string& name) const {
    const std::string path = Path(name);
    return std::wstring(path.begin(), path.end()); // test names are ASCII
}

void TempFolder::WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::ReadBytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempFolder::Exists(const std::string& name) const {
    return std::filesystem::exists(Path(name));
}

ScopedCodePage::ScopedCodePage(UINT codePage) : previous_(GetACP()) {
    EXPECT_TRUE(platform::SetActiveCodePage(codePage)) << codePage;
}

ScopedCodePage::~ScopedCodePage() {
    platform::SetActiveCodePage(previous_);
}
