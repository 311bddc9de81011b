/*
 * Locates the zorn program through environment variables and runs it for a test with a profile
 * kept apart from the user's. A run request is turned into a general process request, with a
 * temporary working folder and a profile path filled in where the test named none.
 */
#include "korvel_test/run_zorn.h"

#include "korvel_test/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace korvel::test {
namespace {

// Absolute, so that it holds in any working folder: under Wine a test gets its folders as
// the build machine's paths ("/work/..."), which name a drive only from where they are read.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset and an empty variable both give an empty path.
    return value != nullptr && *value != '\0' ? std::filesystem::absolute(value)
                                              : std::filesystem::path();
}

bool NamesProfile(const ZornRun& run) {
    const bool inArgs = std::any_of(run.args.begin(), run.args.end(), [](const std::string& a) {
        // Both "--profile x" and "--profile=x" count, while a longer option such as "--profiles"
        // does not.
        return a == "--profile" || a.rfind("--profile=", 0) == 0;
    });
    const bool inEnv = std::any_of(run.env.begin(), run.env.end(),
                                   [](const auto& v) { return v.first == "ZORN_PROFILE"; });
    return inArgs || inEnv;
}

} // namespace

std::filesystem::path BinFolder() {
    return FromEnvironment("KORVEL_BIN");
}

std::filesystem::path SupportFolder() {
    return FromEnvironment("KORVEL_SUPPORT");
}

std::filesystem::path ZornProgram() {
    return BinFolder() / ProgramFile("zorn");
}

std::string ProgramFile(const std::string& name) {
#ifdef _WIN32
    return name + ".exe";
#else
    return name;
#endif
}

std::string LibraryFile(const std::string& name) {
#ifdef _WIN32
    return name + ".dll";
#else
    return name + ".so";
#endif
}

ProcessResult RunZorn(const ZornRun& run) {
    // Declared out here so that the folder lasts until RunProcess has returned; it is removed on
    // leaving the function.
    std::optional<TempFolder> own;
    ProcessRun process;
    process.program = ZornProgram();
    if (run.headless) {
        process.args.push_back("--headless");
    }
    process.args.insert(process.args.end(), run.args.begin(), run.args.end());
    process.input = run.input;
    process.env = run.env;
    process.unsetEnv = run.unsetEnv;
    process.workingFolder = run.workingFolder;
    if (process.workingFolder.empty()) {
        own.emplace();
        process.workingFolder = own->path();
    }
    // Only the request is looked at, so a ZORN_PROFILE inherited from the test's own environment
    // is replaced by this one.
    if (!NamesProfile(run)) {
        process.env.emplace_back("ZORN_PROFILE", (process.workingFolder / "profile").string());
    }
    return RunProcess(process);
}

} // namespace korvel::test
