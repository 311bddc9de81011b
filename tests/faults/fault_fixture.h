// The host as a user meets a fault: `zorn --headless` on a support folder and a profile of
// the test's own, run to its end or kept running while the test changes the world around it
// (a permission given back, a file put in place).
#pragma once

#include "browser_fixture.h"

#include "korvel_test/process.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace faulttest {

using dialogtest::Click;
using dialogtest::Dump;
using dialogtest::Output;
using dialogtest::RightClick;
using enum dialogtest::BrowserId;

// The browser's caption, as a dump shows it.
inline const std::string kBrowser = "Korvel - System Variables";

// A file dialog's name edit, which starts as "*.svf", set to `name`, and OK.
std::string ChooseFile(const std::string& name);

#ifndef _WIN32
// The run under a resource limit of prlimit's (as "--fsize=4096" or "--as=400000000"). With
// `fullDisk` a file that would grow beyond --fsize is refused as on a full disk; without it
// the program is killed there (SIGXFSZ), in the middle of its write.
korvel::test::ProcessRun Limited(const korvel::test::ProcessRun& run, const std::string& limit,
                                 bool fullDisk);
#endif

class FaultTest : public dialogtest::BrowserTest {
protected:
    // The host's run: headless, on this test's support folder, its profile in `work`, which
    // is also its current folder.
    korvel::test::ProcessRun HostRun(const std::string& input,
                                     const std::vector<std::string>& args = {}) const;
    // Whether file permissions can be made to bind the host here (not so for root without
    // the means to drop its file access).
    static bool PermissionsBind();
    // Runs to the end, bound by file permissions when `bound` (PermissionsBind() first). The
    // host must end normally and quietly.
    Output RunHost(const std::string& input, bool bound = false,
                   const std::vector<std::string>& args = {}) const;
    // Starts the host and keeps it running.
    std::unique_ptr<korvel::test::RunningProcess> StartHost(bool bound = false) const;
    // The output of a host started by StartHost, after it has been told to end.
    static Output FinishHost(korvel::test::RunningProcess& host);

    std::filesystem::path ProfilePath() const { return work / "profile"; }
};

} // namespace faulttest
