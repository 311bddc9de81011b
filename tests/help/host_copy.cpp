#include "host_copy.h"

#include "korvel_test/run_zorn.h"

namespace helptest {
namespace {

// The platform takes the host's module folder from where the program really is, and a
// module's own folder from the path it was loaded by: these two are copies, not links.
const std::set<std::string> kCopied = {"zorn", "korvel.so"};

} // namespace

HostCopy::HostCopy(const std::set<std::string>& leftOut) {
    for (const auto& entry : std::filesystem::directory_iterator(korvel::test::BinFolder())) {
        const std::string name = entry.path().filename().string();
        if (leftOut.contains(name)) {
            continue;
        }
        if (kCopied.contains(name)) {
            std::filesystem::copy_file(entry.path(), folder_ / name);
        } else if (name.ends_with(".so")) {
            Add(name);
        }
    }
}

void HostCopy::Add(const std::string& name, const std::string& library) const {
    std::filesystem::create_symlink(korvel::test::BinFolder() / (library.empty() ? name : library),
                                    folder_ / name);
}

void HostCopy::Remove(const std::string& library) const {
    std::filesystem::remove(folder_ / library);
}

} // namespace helptest
