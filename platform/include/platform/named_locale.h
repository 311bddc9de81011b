// The platform's named locales, as its standard library knows them: ".<code page>" (for
// example ".1252") is the locale of that code page.
#pragma once

#include <locale>

namespace platform {

// The locale `name` for the categories `categories`, the classic locale for the rest, as the
// platform's std::locale(name, categories) gives it. For ".<code page>" the ctype category
// brings the code page's code conversion (std::codecvt<wchar_t, char, mbstate_t>): exact
// mappings only, a character the code page lacks is a conversion error. Other names are
// the C library's locales. Throws std::runtime_error("bad locale name") for a name that
// names no locale, a code page without a converter included.
std::locale NamedLocale(const char* name, std::locale::category categories);

} // namespace platform
