#include "zorn_conversation.h"

#include "korvel_test/dump.h"

namespace helptest {
namespace {

korvel::test::ProcessRun HostRun(const std::filesystem::path& program,
                                 const std::vector<std::string>& args,
                                 const std::filesystem::path& folder) {
    korvel::test::ProcessRun run;
    run.program = program;
    run.args = {"--headless"};
    run.args.insert(run.args.end(), args.begin(), args.end());
    run.workingFolder = folder;
    return run;
}

} // namespace

ZornConversation::ZornConversation(const std::filesystem::path& program,
                                   const std::vector<std::string>& args,
                                   const std::filesystem::path& folder)
    : host_(HostRun(program, args, folder)) {}

std::optional<std::string> ZornConversation::NextLine() {
    // Every wait here is for the line end after the last one taken, so that the wait and
    // `read_` stay at the same place in the output.
    if (!host_.WaitForOutput("\n")) {
        return std::nullopt;
    }
    const std::size_t end = host_.out().find('\n', read_);
    std::string line = host_.out().substr(read_, end - read_);
    read_ = end + 1;
    return line;
}

std::optional<korvel::test::Dump> ZornConversation::NextDump() {
    while (std::optional<std::string> line = NextLine()) {
        std::optional<nlohmann::json> json = korvel::test::ReadJsonLine(*line);
        if (json && korvel::test::IsDump(*json)) {
            return korvel::test::Dump(std::move(*json));
        }
    }
    return std::nullopt;
}

} // namespace helptest
