// A program folder of a test's own, made from the build's: the host and the module copied,
// every other library linked, except those left out. A test can then take a library away,
// put another file in its place, or link one in under another name, even while a host
// started from here runs.
#pragma once

#include "korvel_test/temp_folder.h"

#include <filesystem>
#include <set>
#include <string>

namespace korvel::test {

class ProgramFolder {
public:
    // `leftOut`: names in the build's program folder that are not brought in.
    explicit ProgramFolder(const std::set<std::string>& leftOut = {});

    std::filesystem::path Program() const;
    const std::filesystem::path& Folder() const { return folder_.path(); }
    std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }
    // Links a library of the build's program folder in under `name`: the library of that
    // name unless `library` names another.
    void Link(const std::string& name, const std::string& library = "") const;
    void Remove(const std::string& name) const;

private:
    TempFolder folder_;
};

} // namespace korvel::test
