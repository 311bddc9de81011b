// The code conversion of the platform's named locales ".<code page>": wide text (UTF-16
// units) to and from the code page's bytes. Only exact mappings are taken: a character the
// code page lacks, or bytes it does not define, are a conversion error, never a best-fit
// or default character. The conversion keeps no state between calls.
#pragma once

#include "charset.h"

#include <cwchar>
#include <locale>

namespace platform {

class CodePageCodecvt final : public std::codecvt<wchar_t, char, std::mbstate_t> {
public:
    explicit CodePageCodecvt(const Charset& charset, std::size_t refs = 0)
        : std::codecvt<wchar_t, char, std::mbstate_t>(refs), charset_(charset) {}

protected:
    result do_out(state_type& state, const intern_type* from, const intern_type* fromEnd,
                  const intern_type*& fromNext, extern_type* to, extern_type* toEnd,
                  extern_type*& toNext) const override;
    result do_in(state_type& state, const extern_type* from, const extern_type* fromEnd,
                 const extern_type*& fromNext, intern_type* to, intern_type* toEnd,
                 intern_type*& toNext) const override;
    result do_unshift(state_type& state, extern_type* to, extern_type* toEnd,
                      extern_type*& toNext) const override;
    int do_encoding() const noexcept override;
    bool do_always_noconv() const noexcept override { return false; }
    int do_length(state_type& state, const extern_type* from, const extern_type* fromEnd,
                  std::size_t max) const override;
    int do_max_length() const noexcept override { return charset_.MaxBytesPerCharacter(); }

private:
    const Charset& charset_;
};

} // namespace platform
