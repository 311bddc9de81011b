// Feeds arbitrary lines to the automation protocol: first to its parser, then, one line
// after the other, to the headless display with a dialog up. Nothing may crash or hang,
// and a refused line must say why.
#include "automation/automation_parser.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "platform/headless.h"
#include "win/window.h"
#include "platform/window_system.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

const platform::res::DialogItem kItems[] = {
    {L"Edit", L"", 10, 4, 8, 80, 8, WS_VISIBLE | WS_TABSTOP, 0},
    {L"ListBox", L"", 11, 4, 24, 80, 40,
     WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL, 0},
    {L"Button", L"OK", IDOK, 100, 8, 40, 8, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {L"Button", L"Cancel", IDCANCEL, 100, 24, 40, 8, WS_VISIBLE | WS_TABSTOP, 0},
};
const platform::res::DialogTemplate kDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0, 0, 0, 160, 80, L"Fuzz", kItems, 4};

INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        for (int i = 0; i < 40; ++i) {
            const std::wstring item = L"item" + std::to_wstring(i);
            SendDlgItemMessageW(dialog, 11, LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(item.c_str()));
        }
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto parsed = platform::ui::ParseAutomationLine(line);
        if (!parsed.command && parsed.error.empty()) {
            std::abort(); // a refusal always says why
        }
    }
    std::istringstream input(text);
    std::ostringstream output;
    platform::ui::HeadlessDisplay display(input, output);
    platform::ui::SetDisplay(&display);
    DialogBoxIndirectParamW(nullptr, &kDialog, nullptr, &Proc, 0);
    platform::ui::SetDisplay(nullptr);
    return 0;
}
