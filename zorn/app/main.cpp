// zorn: the host application.
#include "arguments.h"
#include "headless_loop.h"
#include "line_loop.h"
#include "startup.h"
#include "terminal_loop.h"
#include "win/utf8.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

void PrintTo(std::FILE* stream, const std::wstring& text) {
    const std::string bytes = platform::WideToUtf8(text) + '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = zorn::app::ParseArguments(arguments);
    if (!parsed.options) {
        PrintTo(stderr, parsed.error);
        PrintTo(stderr, zorn::HostText(zorn::text::kUsage));
        return 2;
    }
    if (parsed.options->help) {
        PrintTo(stdout, zorn::HostText(zorn::text::kUsage));
        return 0;
    }
    if (parsed.options->headless) {
        return zorn::app::RunHeadlessLoop(*parsed.options);
    }
    if (const std::optional<int> status = zorn::app::RunTerminalLoop(*parsed.options)) {
        return *status;
    }
    std::wstring error;
    if (!zorn::app::StartHost(*parsed.options, error)) {
        PrintTo(stderr, error);
        return 2;
    }
    zorn::app::RunLineLoop(std::cin, !parsed.options->headless);
    zorn::app::StopHost();
    return 0;
}
