// Code pages: conversion between the platform's multibyte text and UTF-16, over ICU's
// Windows code page converters, corrected to the real platform's tables where they differ
// (platform/text/code_page_corrections.cpp).
//
// Known code pages: 874, 1250 to 1258, 932, 936, 949, 950 and 65001 (UTF-8). CP_ACP is the
// active code page, which the host chooses (1252 unless it says otherwise). A code page
// without a converter fails the call with ERROR_INVALID_PARAMETER; nothing crashes.
//
// Behaviour of the conversions, as the platform documents it:
// - A byte sequence the code page does not define gives the code page's default character
//   (U+30FB in 932, '?' in 936, 949 and 950, U+FFFD in UTF-8), or fails the call with
//   ERROR_NO_UNICODE_TRANSLATION under MB_ERR_INVALID_CHARS. A few bytes of single-byte
//   code pages (and 0xA0, 0xFD to 0xFF in 932) give private-use characters that
//   MB_ERR_INVALID_CHARS refuses likewise. In a double-byte code page a lead byte and the
//   byte after it are one character unless that byte is zero; a lead byte at the end of the
//   input is undefined. UTF-8 gives one U+FFFD for each maximal ill-formed part.
// - A character the code page lacks becomes a best-fit character where the converter has
//   one, else the default character ('?' unless the caller gives another), and the call
//   reports that the default character was used. WC_NO_BEST_FIT_CHARS turns best-fit
//   characters off: only exact mappings are taken.
// - Every wide element is one UTF-16 code unit and is converted by itself in the single- and
//   double-byte code pages; a surrogate half is a character they lack. UTF-8 joins a pair
//   into one character and writes a lone half as U+FFFD (fails under WC_ERR_INVALID_CHARS).
// - A count of -1 means up to and including the terminating zero. An output size of 0 asks
//   for the size needed. Output that does not fit fails with ERROR_INSUFFICIENT_BUFFER.
#pragma once

#include "win/library.h"
#include "win/types.h"

// On Windows the system's own headers declare all of this.
#ifndef _WIN32

#define CP_ACP 0
#define CP_UTF8 65001

// The halves of a UTF-16 surrogate pair.
#define HIGH_SURROGATE_START 0xD800
#define HIGH_SURROGATE_END 0xDBFF
#define LOW_SURROGATE_START 0xDC00
#define LOW_SURROGATE_END 0xDFFF
#define IS_HIGH_SURROGATE(wch) ((wch) >= HIGH_SURROGATE_START && (wch) <= HIGH_SURROGATE_END)
#define IS_LOW_SURROGATE(wch) ((wch) >= LOW_SURROGATE_START && (wch) <= LOW_SURROGATE_END)
#define IS_SURROGATE_PAIR(hs, ls) (IS_HIGH_SURROGATE(hs) && IS_LOW_SURROGATE(ls))

#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_ERR_INVALID_CHARS 0x00000080
#define WC_NO_BEST_FIT_CHARS 0x00000400

#ifndef ERROR_INSUFFICIENT_BUFFER
#define ERROR_INSUFFICIENT_BUFFER 122L
#endif
#ifndef ERROR_INVALID_FLAGS
#define ERROR_INVALID_FLAGS 1004L
#endif
#ifndef ERROR_NO_UNICODE_TRANSLATION
#define ERROR_NO_UNICODE_TRANSLATION 1113L
#endif

UINT GetACP();
// Whether `c` begins a two-byte character in the active code page.
BOOL IsDBCSLeadByte(BYTE c);
BOOL IsDBCSLeadByteEx(UINT codePage, BYTE c);

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteCount,
                        LPWSTR wide, int wideCount);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideCount, LPSTR multiByte,
                        int multiByteCount, LPCSTR defaultChar, LPBOOL usedDefaultChar);

namespace platform {
// The host's choice of the active code page. Fails, leaving the active one, for a code page
// without a converter.
bool SetActiveCodePage(UINT codePage);
bool CodePageAvailable(UINT codePage);
} // namespace platform

#endif
