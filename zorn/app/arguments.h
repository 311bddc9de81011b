// The host's command-line options.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zorn::app {

struct Options {
    std::optional<std::filesystem::path> drawing;
    bool headless = false;
    std::vector<std::filesystem::path> supportPath; // empty: the shipped support folder
    std::optional<std::filesystem::path> profile;   // none: the default place
    std::vector<std::wstring> modules;              // empty: the startup list
    std::optional<unsigned> codePage;
    bool help = false;
};

struct ParsedArguments {
    std::optional<Options> options; // nothing when the arguments are wrong
    std::wstring error;             // then, why
};

// zorn [DRAWING] [--headless] [--support-path DIRS] [--profile FILE] [--load MODULE]...
// [--codepage N] [--help]; "--name=value" is the same as "--name value", and "--" ends the
// options. DIRS are separated by colons.
ParsedArguments ParseArguments(std::span<const std::string> arguments);

} // namespace zorn::app
