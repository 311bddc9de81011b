// A program folder of the test's own, made from the build's, in which one library can be
// taken away or spoilt. The host and the module are copies: the platform looks for a
// module's libraries beside the module and then beside the program, each found where the
// file really is. Every other library is a link.
#pragma once

#include "korvel_test/temp_folder.h"

#include <filesystem>
#include <string>

namespace faulttest {

class ProgramFolder {
public:
    ProgramFolder();

    std::filesystem::path Program() const { return folder_ / "zorn"; }
    std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

private:
    korvel::test::TempFolder folder_;
};

} // namespace faulttest
