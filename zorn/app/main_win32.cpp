// zorn on Windows: the command line in the console, and the modules' windows real ones of the
// system beside it. A console keeps the host's command line exactly what it is on Linux (lines
// in, lines out), so that scripts and tests drive it the same way, while every dialog a module
// opens is a real one of the system's dialog manager.
#include "arguments.h"
#include "automation/window_automation.h"
#include "line_loop.h"
#include "platform/utf8.h"
#include "print_line.h"
#include "startup.h"
#include "usage.h"
#include "zorn/command_line.h"
#include "zorn/modules.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kWrongArguments = 2;
constexpr int kStartFailed = 2;

// The program's arguments in UTF-8, as the host reads them everywhere.
std::vector<std::string> Arguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(platform::WideToUtf8(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

// What modules posted to their windows, handled before the next command line.
void HandlePostedMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Headless, the host gives the lines it gives on Linux: no prompt between them. Once a modal
// window has read the end of the input (and was cancelled), the host quits.
void ReadHeadlessCommandLines(const platform::ui::WindowAutomation& automation) {
    for (;;) {
        HandlePostedMessages();
        if (automation.InputEnded()) {
            return;
        }
        const auto line = zorn::app::ReadInputLine(std::cin);
        if (!line || !zorn::ExecuteCommandLine(*line)) {
            return;
        }
    }
}

} // namespace

int main() {
    // The console speaks UTF-8, as the host's lines do.
    SetConsoleCP(CP_UTF8);
    SetConsoleOutputCP(CP_UTF8);
    const auto parsed = zorn::app::ParseArguments(Arguments());
    if (!parsed.options) {
        zorn::app::PrintLine(stderr, parsed.error);
        zorn::app::PrintUsage(stderr);
        return kWrongArguments;
    }
    if (parsed.options->help) {
        zorn::app::PrintHelp(stdout);
        return 0;
    }
    // Headless, protocol lines drive the real windows that modules open; the command lines
    // between them come from the same input.
    std::optional<platform::ui::WindowAutomation> automation;
    if (parsed.options->headless) {
        automation.emplace(std::cin, std::cout);
        // The modules' beeps become events on the output, as the stand-in's are.
        zorn::OnModuleLoaded([&automation](HMODULE module) { automation->ReportBeepsOf(module); });
    }
    std::wstring error;
    if (!zorn::app::StartHost(*parsed.options, error)) {
        zorn::app::PrintLine(stderr, error);
        return kStartFailed;
    }
    if (automation) {
        ReadHeadlessCommandLines(*automation);
    } else {
        zorn::app::RunLineLoop(std::cin);
    }
    zorn::app::StopHost();
    return 0;
}
