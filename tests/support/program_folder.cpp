#include "korvel_test/program_folder.h"

#include "korvel_test/run_zorn.h"

namespace korvel::test {
namespace {

// The platform takes the host's module folder from where the program really is, and a
// module's own folder from the path it was loaded by: so these two are copies, not links.
const std::set<std::string> kCopied = {ProgramFile("zorn"), LibraryFile("korvel")};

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

std::filesystem::path ProgramFolder::Program() const {
    return folder_ / ProgramFile("zorn");
}

void ProgramFolder::Link(const std::string& name, const std::string& library) const {
    const std::filesystem::path target = BinFolder() / (library.empty() ? name : library);
#ifdef _WIN32
    // Windows takes a library's folder from the name it was found by: a hard link is then as
    // good as a copy.
    std::filesystem::create_hard_link(target, folder_ / name);
#else
    std::filesystem::create_symlink(target, folder_ / name);
#endif
}

void ProgramFolder::Remove(const std::string& name) const {
    std::filesystem::remove(folder_ / name);
}

} // namespace korvel::test
