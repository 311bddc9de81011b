// Code page 65001: UTF-8, decoded and encoded by ICU's rules for well-formed UTF-8 (an
// ill-formed sequence counts as undefined in its maximal part, as Unicode recommends).
#pragma once

#include "charset.h"

namespace platform {

class Utf8Charset final : public Charset {
public:
    bool IsLeadByte(unsigned char) const override { return false; }
    int MaxBytesPerUnit() const override { return 3; }
    int MaxBytesPerCharacter() const override { return 4; }
    std::string_view Replacement() const override { return "\xEF\xBF\xBD"; }
    wchar_t ReplacementUnit() const override { return 0xFFFD; }
    bool TakesDefaultChar() const override { return false; }
    Decoded Decode(const unsigned char* p, const unsigned char* end) const override;
    Encoded Encode(const wchar_t* p, const wchar_t* end) const override;
    void EncodeExactRun(const wchar_t*& from, const wchar_t* fromEnd, char*& to,
                        char* toEnd) const override;
};

} // namespace platform
