/*
 * Converts bytes of a code page to wide characters, one decoded piece at a time: the charset
 * decodes at the read position and a bounded output takes the units. The result is the number of
 * units written, or 0 with the cause in the last error.
 */
#include "bounded_output.h"
#include "code_page_registry.h"

#include "win/codepage.h"

#include <cstring>

namespace {

int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

bool FlagsAllowed(UINT codePage, DWORD flags) {
    const DWORD allowed =
        codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : MB_PRECOMPOSED | MB_ERR_INVALID_CHARS;
    return (flags & ~allowed) == 0;
}

} // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteCount,
                        LPWSTR wide, int wideCount) {
    const platform::Charset* charset = platform::FindCharset(codePage);
    // A count of -1 means a terminated string; 0 and other negative counts are refused. `wide` may
    // be null only when wideCount is 0.
    if (charset == nullptr || multiByte == nullptr || multiByteCount == 0 || multiByteCount < -1 ||
        wideCount < 0 || (wideCount > 0 && wide == nullptr)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    // CP_ACP is resolved first because the allowed flags depend on the real code page: if it is
    // UTF-8, MB_PRECOMPOSED is refused.
    if (!FlagsAllowed(codePage == CP_ACP ? GetACP() : codePage, flags)) {
        return Fail(ERROR_INVALID_FLAGS);
    }
    // With -1 the terminator is converted too, so "ab" is 3 bytes; an explicit count adds none.
    const std::size_t length = multiByteCount == -1 ? std::strlen(multiByte) + 1
                                                    : static_cast<std::size_t>(multiByteCount);
    const auto* p = reinterpret_cast<const unsigned char*>(multiByte);
    const unsigned char* const end = p + length;
    platform::BoundedOutput<wchar_t> out(wide, wideCount);
    while (p < end) {
        const platform::Decoded decoded = charset->Decode(p, end);
        // Moves on before the status is looked at, so bad bytes are passed over when the loop
        // continues.
        p += decoded.consumed;
        if (decoded.status != platform::Decoded::Status::Ok) {
            if ((flags & MB_ERR_INVALID_CHARS) != 0) {
                return Fail(ERROR_NO_UNICODE_TRANSLATION);
            }
            // A refused sequence still puts out the decoded text below; other failures put out the
            // charset's replacement unit.
            if (decoded.status != platform::Decoded::Status::Refused) {
                const wchar_t replacement = charset->ReplacementUnit();
                if (!out.Put(&replacement, 1)) {
                    return Fail(ERROR_INSUFFICIENT_BUFFER);
                }
                continue;
            }
        }
        const wchar_t units[2] = {decoded.text[0], decoded.text[1]};
        if (!out.Put(units, decoded.units)) {
            return Fail(ERROR_INSUFFICIENT_BUFFER);
        }
    }
    return out.Written();
}
