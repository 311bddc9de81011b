#include "korvel_test/program_folder.h"

#include "korvel_test/run_zorn.h"

namespace korvel::test {
namespace {

// The platform takes the host's module folder from where the program really is, and a
// module's own folder from the path it was loaded by: so these two are copies, not links.
const std::set<std::string> kCopied = {"zorn", "korvel.so"};

} // namespace

ProgramFolder::ProgramFolder(const std::set<std::string>& leftOut) {
    for (const auto& entry : std::filesystem::directory_iterator(BinFolder())) {
        const std::string name = entry.path().filename().string();
        if (leftOut.contains(name)) {
            continue;
        }
        if (kCopied.contains(name)) {
            std::filesystem::copy_file(entry.path(), folder_ / name);
        } else if (name.ends_with(".so") || name.ends_with(".dll")) {
            Link(name);
        }
    }
}

void ProgramFolder::Link(const std::string& name, const std::string& library) const {
    std::filesystem::create_symlink(BinFolder() / (library.empty() ? name : library),
                                    folder_ / name);
}

void ProgramFolder::Remove(const std::string& name) const {
    std::filesystem::remove(folder_ / name);
}

} // namespace korvel::test
