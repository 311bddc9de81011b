#include "IxOfstream.h"

#include "AnsiLocale.h"

#include <stdexcept>

void IxOfstream::open(const wchar_t* fileName) {
    std::locale ansiLocale;
    try {
        ansiLocale = GetAnsiLocale();
    } catch (const std::runtime_error&) {
        setstate(std::ios_base::failbit);
        return;
    }
    platform::WideFileStream::open(fileName, std::ios_base::out, _SH_DENYNO);
    imbue(ansiLocale);
}
