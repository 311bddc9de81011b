#include "permission_bound.h"

#include "korvel_test/temp_folder.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace faulttest {
namespace {

using korvel::test::ProcessRun;

#ifdef _WIN32

// The modes these faults are made of (a file nobody may read, a folder closed to writing)
// are Linux's; Windows has its own access rights, which Wine does not keep.
std::optional<std::filesystem::path> Dropper() {
    return std::nullopt;
}

ProcessRun Wrapped(ProcessRun run, const std::filesystem::path&) {
    return run;
}

#else
// setpriv drops the capabilities from the bounding and inheritable sets: a program that
// root starts then has neither.
const std::vector<std::string> kDropFileAccess = {"--bounding-set=-dac_override,-dac_read_search",
                                                  "--inh-caps=-dac_override,-dac_read_search",
                                                  "--"};

std::filesystem::path FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

ProcessRun Wrapped(ProcessRun run, const std::filesystem::path& setpriv) {
    if (setpriv.empty()) {
        return run;
    }
    std::vector<std::string> args = kDropFileAccess;
    args.push_back(run.program.string());
    args.insert(args.end(), run.args.begin(), run.args.end());
    run.program = setpriv;
    run.args = std::move(args);
    return run;
}

// The program that drops root's file access (empty: none is needed), or nothing when file
// permissions cannot be made to bind.
std::optional<std::filesystem::path> Dropper() {
    const std::filesystem::path setpriv = ::geteuid() == 0 ? FindProgram("setpriv") : "";
    if (::geteuid() == 0 && setpriv.empty()) {
        return std::nullopt;
    }
    const korvel::test::TempFolder folder;
    const std::filesystem::path secret = folder.Write("secret", "x");
    std::filesystem::permissions(secret, std::filesystem::perms::none);
    ProcessRun probe;
    probe.program = FindProgram("cat");
    probe.args = {secret.string()};
    probe.env = {{"LC_ALL", "C"}};
    if (probe.program.empty()) {
        return std::nullopt;
    }
    // Refused for the file's sake, not because the capabilities could not be dropped.
    const korvel::test::ProcessResult result = korvel::test::RunProcess(Wrapped(probe, setpriv));
    const bool refused =
        result.exitCode != 0 && result.err.find("Permission denied") != std::string::npos;
    return refused ? std::optional(setpriv) : std::nullopt;
}

#endif

} // namespace

std::optional<ProcessRun> BoundByPermissions(ProcessRun run) {
    static const std::optional<std::filesystem::path> dropper = Dropper();
    if (!dropper) {
        return std::nullopt;
    }
    return Wrapped(std::move(run), *dropper);
}

} // namespace faulttest
