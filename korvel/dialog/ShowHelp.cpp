#include "ShowHelp.h"

#include "stdafx.h"

#include "win/dialogs.h"

namespace {

// The HTML Help entry for wide strings, export 15 of its library.
using HtmlHelpProc = HWND (*)(HWND owner, LPCWSTR file, UINT command, DWORD_PTR data);
const WORD kHtmlHelpOrdinal = 15;
const UINT kDisplayTopic = 0;

HWND HelpFallback(HWND owner, LPCWSTR, UINT, DWORD_PTR) {
    MessageBoxW(owner, L"HTML Help not installed", L"Tresko Tools Help", MB_ICONWARNING);
    return nullptr;
}

// Looked up once; the library stays loaded for the process's life.
HtmlHelpProc FindHtmlHelp() {
    HMODULE library = LoadLibraryW(L"HHCtrl.ocx");
    FARPROC entry =
        library != nullptr ? GetProcAddress(library, MAKEINTRESOURCEA(kHtmlHelpOrdinal)) : nullptr;
    return entry != nullptr ? reinterpret_cast<HtmlHelpProc>(entry) : &HelpFallback;
}

} // namespace

bool ShowHelp() {
    static const HtmlHelpProc htmlHelp = FindHtmlHelp();
    TCHAR helpFile[1024] = {};
    if (ixedFindFile(L"vexa.chm", helpFile, 1024) != IX_RTNORM) {
        return false;
    }
    TCHAR topic[100] = {};
    wsprintfW(topic, L"/html/%s.htm", L"korvel");
    return htmlHelp(nullptr, helpFile, kDisplayTopic, reinterpret_cast<DWORD_PTR>(topic)) !=
           nullptr;
}
