// The library's one export: the wide-string HTML Help entry, served as ordinal 15.
//
// Command 0 shows a topic of a help file: `data` is the topic's name inside the file
// ("/html/korvel.htm", perhaps with "#name" after it). The result is the help window when
// the topic is shown, null when the file or the topic is missing or cannot be read, and for
// every other command. One help window serves every call: a later call shows its topic in
// the window already open.
#include "chm_archive.h"
#include "help_viewer.h"
#include "help_window.h"

#include "win/library.h"
#include "platform/utf8.h"
#include "win/window.h"

#include <dlfcn.h>

namespace {

constexpr UINT kDisplayTopic = 0; // HH_DISPLAY_TOPIC
// The page is laid out when the window gives the real size.
constexpr int kUnknownWidth = 0;
constexpr int kUnknownHeight = 1;

HWND helpWindow = nullptr;

// The help window's classes point into this library, and the platform has no way to take a
// class back: so once a window has been made, the library stays loaded for good.
void KeepThisLibraryLoaded() {
    static const bool kept = [] {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(&KeepThisLibraryLoaded), &info) == 0 ||
            info.dli_fname == nullptr) {
            return false;
        }
        return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) != nullptr;
    }();
    (void)kept;
}

} // namespace

extern "C" HWND WINAPI HtmlHelpW(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data) {
    using namespace platform::hhctrl;
    if (command != kDisplayTopic || file == nullptr || data == 0) {
        return nullptr;
    }
    auto archive = ChmArchive::Open(platform::WideToUtf8(file));
    if (archive == nullptr) {
        return nullptr;
    }
    auto viewer = std::make_unique<HelpViewer>(std::move(archive), kUnknownWidth, kUnknownHeight);
    if (!viewer->Open(platform::WideToUtf8(reinterpret_cast<LPCWSTR>(data)))) {
        return nullptr;
    }
    KeepThisLibraryLoaded();
    if (IsWindow(helpWindow)) {
        ShowInHelpWindow(helpWindow, std::move(viewer));
    } else {
        helpWindow = OpenHelpWindow(caller, std::move(viewer));
    }
    return helpWindow;
}

namespace {

const platform::OrdinalExport kExports[] = {
    {15, reinterpret_cast<FARPROC>(&HtmlHelpW)},
};

} // namespace

KORVEL_DECLARE_ORDINAL_TABLE(kExports);
