// A program folder of the host's own, made from the build's: the program and the module
// copied, so that the folders the platform looks in for a library are really this one;
// every other library linked, except those left out. Libraries can come and go while a
// host started from here runs.
#pragma once

#include "korvel_test/temp_folder.h"

#include <filesystem>
#include <set>
#include <string>

namespace helptest {

class HostCopy {
public:
    explicit HostCopy(const std::set<std::string>& leftOut);

    std::filesystem::path Program() const { return folder_ / "zorn"; }
    const std::filesystem::path& Folder() const { return folder_.path(); }
    // Links a library of the build's folder in under a name (its own unless given), or
    // takes a library out again.
    void Add(const std::string& name, const std::string& library = "") const;
    void Remove(const std::string& library) const;

private:
    korvel::test::TempFolder folder_;
};

} // namespace helptest
