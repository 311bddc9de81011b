// Every conversion of a code page that the platform's conversion functions give, written out
// as text lines, so that two implementations can be compared line by line (or by a digest).
#pragma once

#include "win/codepage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace conformance {

// The code pages the module may meet.
const std::vector<UINT>& ListedCodePages();

// Lead bytes and MultiByteToWideChar: every byte, and every pair after a byte of 0x80 and
// above in the double-byte code pages (three-byte sequences too in UTF-8). One line each:
// "bytes > units", with " !" when MB_ERR_INVALID_CHARS refuses it.
std::string DecodingListing(UINT codePage);
// WideCharToMultiByte of every UTF-16 unit by itself (and a few pairs): "unit > bytes used"
// plainly, then with WC_NO_BEST_FIT_CHARS (WC_ERR_INVALID_CHARS in UTF-8, which takes no
// default character).
std::string EncodingListing(UINT codePage);

// FNV-1a, 64 bits.
std::uint64_t Digest(const std::string& text);

} // namespace conformance
