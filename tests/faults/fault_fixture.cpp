/*
 * Builds runs of the headless host, carries them out and checks how they end. HostRun gathers the
 * arguments, and Bound wraps the run when file permissions must apply. RunHost takes such a run to
 * its end in one call, while StartHost and FinishHost leave the test room to act in between; both
 * ways pass through the same checks of exit code, hang and error output.
 */
#include "fault_fixture.h"

#include "permission_bound.h"

#include "korvel_test/run_zorn.h"

namespace faulttest {
namespace {

korvel::test::ProcessRun Bound(const korvel::test::ProcessRun& run, bool bound) {
    // Falls back to the plain run when it cannot be bound, so a test that needs the binding must
    // ask PermissionsBind first.
    return bound ? BoundByPermissions(run).value_or(run) : run;
}

// A sanitizer's report would land on the standard error.
Output EndedQuietly(const korvel::test::ProcessResult& result) {
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_FALSE(result.hung);
    EXPECT_EQ(dialogtest::HostErrors(result.err), "");
    return dialogtest::SortOutput(result);
}

} // namespace

std::string ChooseFile(const std::string& name) {
    std::string keys = "key End\n";
    // One backspace for each of the five characters of "*.svf".
    for (int i = 0; i < 5; ++i) {
        keys += "key Backspace\n";
    }
    return keys + "type " + name + "\n" + Click(kOk);
}

#ifndef _WIN32
korvel::test::ProcessRun Limited(const korvel::test::ProcessRun& run, const std::string& limit,
                                 bool fullDisk) {
    korvel::test::ProcessRun limited = run;
    limited.program = "/bin/sh";
    // An ignored signal stays ignored across exec.
    const std::string trap = fullDisk ? "trap '' XFSZ; " : "";
    // sh -c takes the argument after the script as $0, here the program, and the rest as $@. The
    // quotes keep arguments with blanks whole, and exec puts prlimit in the shell's place.
    limited.args = {"-c", trap + "exec prlimit " + limit + " -- \"$0\" \"$@\"",
                    run.program.string()};
    limited.args.insert(limited.args.end(), run.args.begin(), run.args.end());
    return limited;
}
#endif

korvel::test::ProcessRun FaultTest::HostRun(const std::string& input,
                                            const std::vector<std::string>& args) const {
    korvel::test::ProcessRun run;
    run.program = korvel::test::ZornProgram();
    run.args = {"--headless", "--support-path", support.path().string(), "--profile",
                ProfilePath().string()};
    run.args.insert(run.args.end(), args.begin(), args.end());
    run.input = input;
    run.workingFolder = work.path();
    // A host that waits for ever is a fault too; this guard ends it well before the test's.
    run.guardSeconds = 60;
    return run;
}

bool FaultTest::PermissionsBind() {
    return BoundByPermissions({}).has_value();
}

Output FaultTest::RunHost(const std::string& input, bool bound,
                          const std::vector<std::string>& args) const {
    return EndedQuietly(korvel::test::RunProcess(Bound(HostRun(input, args), bound)));
}

std::unique_ptr<korvel::test::RunningProcess> FaultTest::StartHost(bool bound) const {
    // The input starts empty, as the test writes its commands to the running process.
    return std::make_unique<korvel::test::RunningProcess>(Bound(HostRun(""), bound));
}

Output FaultTest::FinishHost(korvel::test::RunningProcess& host) {
    return EndedQuietly(host.Finish());
}

} // namespace faulttest
