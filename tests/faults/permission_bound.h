// Running a program so that file permissions bind it. Tests run as root in some places,
// and root reads and writes whatever the mode bits say; without its two file-access
// capabilities it is bound by them like any user.
#pragma once

#include "korvel_test/process.h"

#include <optional>

namespace faulttest {

// `run` changed so that its program runs bound by file permissions; nothing when that
// cannot be had here (the caller then skips). Checked once, by trying to read a file that
// nobody may read.
std::optional<korvel::test::ProcessRun> BoundByPermissions(korvel::test::ProcessRun run);

} // namespace faulttest
