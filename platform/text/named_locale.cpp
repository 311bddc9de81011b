/*
 * Builds a locale from a name: ".<digits>" picks one of the library's own code pages, and other
 * names go to the standard library. A name that neither knows ends in the same runtime_error.
 */
#include "platform/named_locale.h"

#include "code_page_codecvt.h"
#include "code_page_registry.h"

#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

[[noreturn]] void BadName() {
    throw std::runtime_error("bad locale name");
}

// The number in ".<digits>", or 0 when `name` is not of that form.
UINT CodePageOfName(const char* name) {
    // A dot and at most five digits, so the number stays below 100000 and cannot overflow.
    if (name[0] != '.' || name[1] == '\0' || std::strlen(name) > 6) {
        return 0;
    }
    UINT number = 0;
    for (const char* p = name + 1; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') {
            return 0;
        }
        number = number * 10 + static_cast<UINT>(*p - '0');
    }
    return number;
}

} // namespace

std::locale NamedLocale(const char* name, std::locale::category categories) {
    if (name == nullptr) {
        BadName();
    }
    if (name[0] == '.') {
        const UINT codePage = CodePageOfName(name);
        // 0 also means "not a number", so ".0" is a bad name.
        const Charset* charset = codePage == 0 ? nullptr : FindCharset(codePage);
        if (charset == nullptr) {
            BadName();
        }
        // Comes after the lookup, so a bad name throws even when ctype is not asked for.
        if ((categories & std::locale::ctype) == 0) {
            return std::locale::classic();
        }
        // One facet is added; the others stay classic, whatever categories were asked for.
        return std::locale(std::locale::classic(), new CodePageCodecvt(*charset));
    }
    try {
        return std::locale(std::locale::classic(), name, categories);
    } catch (const std::runtime_error&) {
        BadName();
    }
}

} // namespace platform
