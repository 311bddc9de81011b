// How long a user waits for the prompt when starting again: scripts/start.sh checks the
// packages and the build and starts the host; nothing is left to build. The host started
// directly is measured in the same run, so that the script's own share shows.
#include "korvel_test/temp_folder.h"
#include "korvel_test/tmux_session.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using korvel::test::TmuxSession;

// Seconds from starting `command` in an 80x24 terminal until the prompt shows on its last
// row; negative when it never does.
double SecondsToPrompt(const std::vector<std::string>& command) {
    const auto start = std::chrono::steady_clock::now();
    TmuxSession tmux(80, 24, command, KORVEL_SOURCE_DIR);
    if (!tmux.WaitForLine(-1, "Command:", std::chrono::minutes(10))) {
        return -1.0;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SecondStart(benchmark::State& state) {
    if (!TmuxSession::Available()) {
        state.SkipWithError("tmux is not installed");
        return;
    }
    korvel::test::TempFolder folder;
    const std::string profile = (folder / "profile").string();
    const std::vector<std::string> script = {"bash", "scripts/start.sh", "--profile", profile};
    const std::vector<std::string> host = {std::string(KORVEL_BIN_DIR) + "/zorn", "--profile",
                                           profile};
    // The first start builds whatever is not built yet: it is not the one measured.
    if (SecondsToPrompt(script) < 0) {
        state.SkipWithError("scripts/start.sh did not reach the prompt");
        return;
    }
    double scriptSeconds = 0;
    double hostSeconds = 0;
    for (auto _ : state) {
        const double s = SecondsToPrompt(script);
        const double h = SecondsToPrompt(host);
        if (s < 0 || h < 0) {
            state.SkipWithError("the prompt did not show");
            return;
        }
        state.SetIterationTime(s);
        scriptSeconds += s;
        hostSeconds += h;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["start_s"] = scriptSeconds / runs;
    state.counters["host_s"] = hostSeconds / runs;
    state.counters["goal_s"] = 2.0;
}

BENCHMARK(SecondStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

} // namespace
