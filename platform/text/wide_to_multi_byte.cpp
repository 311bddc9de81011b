/*
 * Converts UTF-16 text to the bytes of a code page in one pass. Arguments and flags are checked
 * first, then the loop encodes one character at a time and puts either its bytes or the fallback
 * into the bounded output. Failures go through Fail, which sets the last error and gives 0, while
 * success gives the count of the output.
 */
#include "bounded_output.h"
#include "code_page_registry.h"

#include "win/codepage.h"

#include <string>

namespace {

int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

bool FlagsAllowed(UINT codePage, DWORD flags) {
    const DWORD allowed = codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    return (flags & ~allowed) == 0;
}

// The caller's default character: one byte, or two when the first is a lead byte.
std::string DefaultBytes(const platform::Charset& charset, LPCSTR defaultChar) {
    // An empty default character counts as none, so the charset's own replacement is used.
    if (defaultChar == nullptr || defaultChar[0] == '\0') {
        return std::string(charset.Replacement());
    }
    const auto first = static_cast<unsigned char>(defaultChar[0]);
    // A lead byte followed by the terminator is taken alone, so the terminator is never copied as
    // a trail byte.
    if (charset.IsLeadByte(first) && defaultChar[1] != '\0') {
        return std::string(defaultChar, 2);
    }
    return std::string(defaultChar, 1);
}

std::size_t WideLength(LPCWSTR wide, int wideCount) {
    if (wideCount != -1) {
        return static_cast<std::size_t>(wideCount);
    }
    std::size_t length = 0;
    while (wide[length] != L'\0') {
        ++length;
    }
    // The terminator is counted and so converted too: L"ab" with a count of -1 gives 3 units. With
    // an explicit count none is added.
    return length + 1;
}

} // namespace

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideCount, LPSTR multiByte,
                        int multiByteCount, LPCSTR defaultChar, LPBOOL usedDefaultChar) {
    const platform::Charset* charset = platform::FindCharset(codePage);
    if (charset == nullptr || wide == nullptr || wideCount == 0 || wideCount < -1 ||
        multiByteCount < 0 || (multiByteCount > 0 && multiByte == nullptr)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    if (!charset->TakesDefaultChar() && (defaultChar != nullptr || usedDefaultChar != nullptr)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    // CP_ACP is resolved first because the active page may be UTF-8, which accepts a different
    // flag.
    if (!FlagsAllowed(codePage == CP_ACP ? GetACP() : codePage, flags)) {
        return Fail(ERROR_INVALID_FLAGS);
    }
    const std::string fallback = DefaultBytes(*charset, defaultChar);
    const bool bestFit = (flags & WC_NO_BEST_FIT_CHARS) == 0;
    bool usedDefault = false;
    platform::BoundedOutput<char> out(multiByte, multiByteCount);
    const wchar_t* p = wide;
    const wchar_t* const end = p + WideLength(wide, wideCount);
    while (p < end) {
        platform::Encoded encoded = charset->Encode(p, end);
        const bool mapped = encoded.status == platform::Encoded::Status::Exact ||
                            (bestFit && encoded.status == platform::Encoded::Status::BestFit);
        // Moves on by at least one unit, so that the loop ends even when nothing was consumed. A
        // sequence consumed whole gets a single fallback.
        p += encoded.consumed > 0 ? encoded.consumed : 1;
        bool fits = false;
        if (mapped) {
            fits = out.Put(encoded.text, encoded.bytes);
        } else if ((flags & WC_ERR_INVALID_CHARS) != 0) {
            return Fail(ERROR_NO_UNICODE_TRANSLATION);
        } else {
            usedDefault = true;
            fits = out.Put(fallback.data(), static_cast<int>(fallback.size()));
        }
        if (!fits) {
            return Fail(ERROR_INSUFFICIENT_BUFFER);
        }
    }
    // Written only on success; the error returns above leave the caller's flag untouched.
    if (usedDefaultChar != nullptr) {
        *usedDefaultChar = usedDefault ? TRUE : FALSE;
    }
    return out.Written();
}
