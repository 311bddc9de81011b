/*
 * Prints the usage line and the option help from the host's string table. PrintUsage serves both
 * as the answer to wrong arguments and as the first line of PrintHelp, which fills in the defaults
 * by asking the same functions that the host's start relies on. Nothing here needs a started host.
 */
#include "usage.h"

#include "platform/utf8.h"
#include "print_line.h"
#include "win/codepage.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"
#include "zorn/profile.h"
#include "zorn/support_path.h"

namespace zorn::app {
namespace {

// Takes the path's bytes as UTF-8 and widens them, since the %s of the host's texts is filled with
// wide text.
std::wstring PathText(const std::filesystem::path& path) {
    return platform::Utf8ToWide(path.string());
}

} // namespace

void PrintUsage(std::FILE* stream) {
    PrintLine(stream, HostText(text::kUsage));
}

void PrintHelp(std::FILE* stream) {
    PrintUsage(stream);
    PrintLine(stream, HostText(text::kHelpDrawing));
    PrintLine(stream, HostText(text::kHelpHeadless));
    PrintLine(stream, FormatHostText(text::kHelpSupportPath, PathText(DefaultSupportFolder())));
    // An empty path means that there is no default place for a profile, so a text without a
    // placeholder is used instead of one showing an empty default.
    if (const auto profile = DefaultProfilePath(); !profile.empty()) {
        PrintLine(stream, FormatHostText(text::kHelpProfile, PathText(profile)));
    } else {
        PrintLine(stream, HostText(text::kHelpNoProfile));
    }
    PrintLine(stream, HostText(text::kHelpLoad));
    // The cast gives the argument the type that %u in the text expects. Help is printed before
    // StartHost applies --codepage, so this shows the default even when that option is on the same
    // command line.
    PrintLine(stream, FormatHostText(text::kHelpCodePage, static_cast<unsigned>(GetACP())));
    PrintLine(stream, HostText(text::kHelpHelp));
    PrintLine(stream, HostText(text::kHelpEndOfOptions));
    PrintLine(stream, HostText(text::kHelpOptionValue));
}

} // namespace zorn::app
