// The platform's C++ library has a wide output file stream that opens with a share flag
// (std::wofstream's open with a third argument) and locales named after a code page
// (".1252"); the C++ libraries of this build lack both, so the platform supplies them under
// these names.
#pragma once

#include "platform/named_locale.h"
#include "platform/wide_file_stream.h"

#include <locale>

// open(fileName, mode = std::ios_base::out, shareFlag = _SH_DENYNO), is_open, close, rdbuf.
using _Wofstream = platform::WideFileStream;

// std::locale(name, categories) of the platform's C++ library.
inline std::locale _Named_locale(const char* name, std::locale::category categories) {
    return platform::NamedLocale(name, categories);
}
