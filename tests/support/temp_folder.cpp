/*
 * Gives a test a new folder under the system's temporary path, helps it write and read files
 * there, and removes the whole tree on destruction.
 */
#include "korvel_test/temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace korvel::test {

TempFolder::TempFolder() {
#ifdef _WIN32
    // No mkdtemp: a name of this process's own, made until one is new.
    static unsigned made = 0;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string name =
            "korvel-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(made++);
        std::error_code error;
        // An existing folder makes this return false without an error, and the next round tries
        // the next number.
        if (std::filesystem::create_directory(base / name, error)) {
            path_ = base / name;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
#else
    // mkdtemp replaces the six X characters in place, so the string must be writable and holds the
    // real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "korvel-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
#endif
}

TempFolder::~TempFolder() {
    std::error_code error;
    // Tests may leave read-only folders behind; give the owner the right to remove them.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // The rights are added before the iterator steps into the folder, which it could not open
        // otherwise. Links are passed over because permissions would follow them and change a
        // folder outside this tree.
        if (it->is_directory(error) && !it->is_symlink(error)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        }
    }
    std::filesystem::remove_all(path_, error);
}

// A name such as "a/b.txt" gets its folder "a" made first. Binary mode keeps line ends as given.
std::filesystem::path TempFolder::Write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

// A missing file and an empty one both read as an empty string.
std::string TempFolder::Read(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace korvel::test
