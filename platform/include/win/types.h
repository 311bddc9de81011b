// The platform's basic types, as its C interface spells them.
//
// Wide text is UTF-16 code units held in wchar_t: on Linux wchar_t is 32 bits wide, and
// every element holds one code unit, so a character beyond U+FFFF takes two elements.
#pragma once

#ifdef _WIN32

// On Windows these are the platform's own.
#include <tchar.h>
#include <windows.h>

// From <windowsx.h>, whose message crackers (SubclassWindow ...) would rename the class
// library's members.
#define GET_X_LPARAM(lp) (static_cast<int>(static_cast<short>(LOWORD(lp))))
#define GET_Y_LPARAM(lp) (static_cast<int>(static_cast<short>(HIWORD(lp))))

#include <cstddef>
#include <cstdint>

#define KORVEL_EXPORT __declspec(dllexport)

#else

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using BOOL = int;
using BOOLEAN = BYTE;
using CHAR = char;
using WCHAR = wchar_t;
using TCHAR = wchar_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPTSTR = wchar_t*;
using LPCTSTR = const wchar_t*;
using LPVOID = void*;
using LPCVOID = const void*;
using HANDLE = void*;
using SIZE_T = std::size_t;
using LPBOOL = BOOL*;
using HRESULT = LONG;
using COLORREF = DWORD;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Handles are pointers to distinct incomplete types, so that one kind cannot be passed
// for another by mistake.
#define KORVEL_DECLARE_HANDLE(name)                                                                \
    struct name##__;                                                                               \
    using name = name##__*

KORVEL_DECLARE_HANDLE(HWND);
KORVEL_DECLARE_HANDLE(HMENU);
KORVEL_DECLARE_HANDLE(HICON);
KORVEL_DECLARE_HANDLE(HINSTANCE);
KORVEL_DECLARE_HANDLE(HRSRC);
KORVEL_DECLARE_HANDLE(HBRUSH);
KORVEL_DECLARE_HANDLE(HCURSOR);
KORVEL_DECLARE_HANDLE(HFONT);
using HMODULE = HINSTANCE;
using HGLOBAL = void*;
using HANDLE = void*;
using SIZE_T = std::size_t;

#define LOWORD(l) (static_cast<WORD>(static_cast<DWORD_PTR>(l) & 0xffff))
#define HIWORD(l) (static_cast<WORD>((static_cast<DWORD_PTR>(l) >> 16) & 0xffff))
#define LOBYTE(w) (static_cast<BYTE>(static_cast<DWORD_PTR>(w) & 0xff))
#define MAKELONG(a, b)                                                                             \
    (static_cast<LONG>(static_cast<DWORD>(static_cast<WORD>(a)) |                                  \
                       (static_cast<DWORD>(static_cast<WORD>(b)) << 16)))
#define MAKEWPARAM(l, h) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define MAKELPARAM(l, h) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define GET_X_LPARAM(lp) (static_cast<int>(static_cast<short>(LOWORD(lp))))
#define GET_Y_LPARAM(lp) (static_cast<int>(static_cast<short>(HIWORD(lp))))

// A resource or export named by number rather than by text: a "pointer" below 0x10000.
#define IS_INTRESOURCE(p) ((reinterpret_cast<ULONG_PTR>(p) >> 16) == 0)
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEW

struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

#define _T(x) L##x
#define TEXT(x) L##x

#define WINAPI
#define CALLBACK
#define APIENTRY
#define STDAPI extern "C" HRESULT

// The platform's way to say "exported from this library".
#define KORVEL_EXPORT __attribute__((visibility("default")))

#endif
