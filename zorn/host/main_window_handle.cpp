/*
 * Keeps one window handle for the whole process, null until SetMainWindow stores one, and hands it
 * out through a C-linkage function.
 */
#include "zorn/main_window_handle.h"

#include "ixrx.h"

namespace zorn {
namespace {

HWND& MainWindow() {
    static HWND window = nullptr;
    return window;
}

} // namespace

void SetMainWindow(HWND window) {
    MainWindow() = window;
}

} // namespace zorn

extern "C" HWND kysw_zornMainWnd() {
    return zorn::MainWindow();
}
