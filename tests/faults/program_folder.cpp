/*
 * Fills a temporary folder at construction from the build's program folder: two files are copied,
 * other names ending in ".so" are linked, and the rest is left out.
 */
#include "program_folder.h"

#include "korvel_test/run_zorn.h"

#include <set>

namespace faulttest {

ProgramFolder::ProgramFolder() {
    const std::set<std::string> copied = {"zorn", "korvel.so"};
    for (const auto& entry : std::filesystem::directory_iterator(korvel::test::BinFolder())) {
        const std::string name = entry.path().filename().string();
        if (copied.contains(name)) {
            std::filesystem::copy_file(entry.path(), folder_ / name);
        } else if (name.ends_with(".so")) {
            // Removing the link leaves the build's library whole; writing through it would not.
            std::filesystem::create_symlink(entry.path(), folder_ / name);
        }
    }
}

} // namespace faulttest
