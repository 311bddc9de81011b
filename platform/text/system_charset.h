// A code page as Windows itself converts it, one character at a time: what the named
// locales' code conversion is built on where the system's conversions are at hand.
#pragma once

#include "charset.h"

#include "win/types.h"

#include <string>

namespace platform {

class SystemCharset final : public Charset {
public:
    // Null when the system has no such code page.
    static const SystemCharset* Make(UINT codePage);

    bool IsLeadByte(unsigned char byte) const override;
    int MaxBytesPerUnit() const override { return utf8_ ? 3 : maxBytes_; }
    int MaxBytesPerCharacter() const override { return maxBytes_; }
    std::string_view Replacement() const override { return replacement_; }
    wchar_t ReplacementUnit() const override { return replacementUnit_; }
    bool TakesDefaultChar() const override { return !utf8_; }
    Decoded Decode(const unsigned char* p, const unsigned char* end) const override;
    Encoded Encode(const wchar_t* p, const wchar_t* end) const override;
    void EncodeExactRun(const wchar_t*& from, const wchar_t* fromEnd, char*& to,
                        char* toEnd) const override;

private:
    SystemCharset(UINT codePage, const CPINFOEXW& info);
    // The bytes of the character that begins with `lead`.
    int SequenceLength(unsigned char lead) const;

    UINT codePage_;
    bool utf8_;
    int maxBytes_;
    std::string replacement_;
    wchar_t replacementUnit_;
};

} // namespace platform
