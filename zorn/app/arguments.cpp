/*
 * Turns the host's arguments into an Options value, or into one message saying what is wrong.
 * ParseArguments goes through them once from left to right and stops at the first error. Options
 * with a value pass through TakesValue, which knows their names, and then Apply, which converts
 * and stores the value.
 */
#include "arguments.h"

#include "platform/utf8.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"

#include <charconv>
#include <string_view>

namespace zorn::app {
namespace {

// Arguments are UTF-8 on every system; a path made from a plain string would read them in
// the ANSI code page on Windows.
std::filesystem::path Utf8Path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Folders in a list are separated as in the system's own lists of folders: by ';' where a
// path can hold a drive's colon (Windows), by ':' elsewhere.
constexpr char kListSeparator = std::filesystem::path::preferred_separator == '\\' ? ';' : ':';

std::vector<std::filesystem::path> SplitFolders(std::string_view list) {
    std::vector<std::filesystem::path> folders;
    while (true) {
        const std::size_t colon = list.find(kListSeparator);
        // Empty entries are dropped: with ':' as separator, "a::b:" gives a and b, and an empty
        // list gives no folders.
        if (const auto folder = list.substr(0, colon); !folder.empty()) {
            folders.push_back(Utf8Path(folder));
        }
        if (colon == std::string_view::npos) {
            return folders;
        }
        list.remove_prefix(colon + 1);
    }
}

// A code page's number; the reason when `text` is none.
std::optional<std::wstring> ParseCodePage(std::string_view text,
                                          std::optional<unsigned>& codePage) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x" stops at x and "-1" has no digit to start with,
    // so both are refused here.
    if (text.empty() || end != text.data() + text.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range)) {
        return FormatHostText(text::kBadCodePage, platform::Utf8ToWide(text));
    }
    // Only a text made wholly of digits gets this far, so a number too large for unsigned has its
    // own message.
    if (error == std::errc::result_out_of_range) {
        return FormatHostText(text::kCodePageOutOfRange, platform::Utf8ToWide(text));
    }
    codePage = value;
    return std::nullopt;
}

// Applies option `name` with `value`; the reason when it is wrong.
std::optional<std::wstring> Apply(Options& options, std::string_view name,
                                  const std::string& value) {
    if (name == "--support-path") {
        // A repeated --support-path replaces the earlier list, whereas each --load adds a module.
        options.supportPath = SplitFolders(value);
    } else if (name == "--profile") {
        options.profile = Utf8Path(value);
    } else if (name == "--load") {
        options.modules.push_back(platform::Utf8ToWide(value));
    } else if (name == "--codepage") {
        return ParseCodePage(value, options.codePage);
    }
    return std::nullopt;
}

// Keep these names in step with Apply: one listed only here would be accepted and have no effect,
// one only there would be reported as unknown.
bool TakesValue(std::string_view name) {
    return name == "--support-path" || name == "--profile" || name == "--load" ||
           name == "--codepage";
}

} // namespace

ParsedArguments ParseArguments(std::span<const std::string> arguments) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto fail = [](unsigned id, const std::string& what) {
            return ParsedArguments{std::nullopt, FormatHostText(id, platform::Utf8ToWide(what))};
        };
        // A lone "-" is too short for an option and counts as the drawing, as does "-plan" after
        // "--".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            if (options.drawing) {
                return fail(text::kTwoDrawings, argument);
            }
            options.drawing = Utf8Path(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else {
            // Only the first '=' splits, so "--profile=a=b" has the value "a=b". "--headless=1"
            // also lands here and is unknown, since --headless takes no value.
            const std::size_t equals = argument.find('=');
            const std::string name = argument.substr(0, equals);
            if (!TakesValue(name)) {
                return fail(text::kUnknownOption, argument);
            }
            std::string value;
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // The next argument is used up as the value even if it begins with '-'; the
                // increment keeps the loop from reading it again.
                value = arguments[++i];
            } else {
                return fail(text::kOptionNeedsValue, name);
            }
            if (auto error = Apply(options, name, value)) {
                return {std::nullopt, *error};
            }
        }
    }
    return {options, {}};
}

} // namespace zorn::app
