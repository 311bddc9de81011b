// printf-style formatting with the platform's wide rules.
//
// In a wide format "%s" is a wide string and "%hs" (or "%S") a narrow one; in a narrow
// format it is the other way round. "%d", "%i", "%u", "%x", "%X", "%o" and "%c" take 32-bit
// values with or without "l"; "ll" and "I64" take 64-bit ones. The formatter parses the
// format itself and knows the type of each argument: a conversion whose argument is
// missing or of the wrong kind prints kFormatMismatch instead of reading the wrong thing.
// "%n" is never written through.
#pragma once

#include "win/types.h"

#include <concepts>
#include <span>
#include <string>
#include <type_traits>

namespace platform {

inline constexpr const wchar_t* kFormatMismatch = L"<?>";

class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Character, Real, WideText, NarrowText, Pointer };

    template <class T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::same_as<T, wchar_t> &&
             !std::same_as<T, char>) FormatArg(T v)
        : kind_(Kind::Signed), signed_(v) {}
    template <class T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::same_as<T, bool> &&
             !std::same_as<T, wchar_t> && !std::same_as<T, char>) FormatArg(T v)
        : kind_(Kind::Unsigned), unsigned_(v) {}
    template <class T>
    requires std::is_enum_v<T> FormatArg(T v)
        : kind_(Kind::Signed), signed_(static_cast<long long>(v)) {}
    FormatArg(bool v) : kind_(Kind::Signed), signed_(v ? 1 : 0) {}
    FormatArg(wchar_t c) : kind_(Kind::Character), unsigned_(static_cast<unsigned long long>(c)) {}
    FormatArg(char c) : kind_(Kind::Character), unsigned_(static_cast<unsigned char>(c)) {}
    FormatArg(double v) : kind_(Kind::Real), real_(v) {}
    FormatArg(float v) : kind_(Kind::Real), real_(v) {}
    FormatArg(const wchar_t* s) : kind_(Kind::WideText), wide_(s) {}
    FormatArg(const char* s) : kind_(Kind::NarrowText), narrow_(s) {}
    FormatArg(std::nullptr_t) : kind_(Kind::Pointer), pointer_(nullptr) {}
    FormatArg(const void* p) : kind_(Kind::Pointer), pointer_(p) {}
    // Anything that converts to a wide string (CString, a wide array) is a wide string.
    template <class T>
    requires(!std::is_pointer_v<std::decay_t<T>> && std::convertible_to<const T&, const wchar_t*>)
        FormatArg(const T& s)
        : kind_(Kind::WideText), wide_(static_cast<const wchar_t*>(s)) {}
    template <class T>
    requires(!std::is_pointer_v<std::decay_t<T>> && std::convertible_to<const T&, const char*> &&
             !std::convertible_to<const T&, const wchar_t*>) FormatArg(const T& s)
        : kind_(Kind::NarrowText), narrow_(static_cast<const char*>(s)) {}

    Kind kind() const { return kind_; }
    long long asSigned() const {
        return kind_ == Kind::Signed ? signed_ : static_cast<long long>(unsigned_);
    }
    unsigned long long asUnsigned() const {
        return kind_ == Kind::Signed ? static_cast<unsigned long long>(signed_) : unsigned_;
    }
    double real() const { return real_; }
    const wchar_t* wide() const { return wide_; }
    const char* narrow() const { return narrow_; }
    const void* pointer() const { return pointer_; }

private:
    Kind kind_;
    union {
        long long signed_;
        unsigned long long unsigned_;
        double real_;
        const wchar_t* wide_;
        const char* narrow_;
        const void* pointer_;
    };
};

std::wstring FormatWide(const wchar_t* format, std::span<const FormatArg> args);
std::string FormatNarrow(const char* format, std::span<const FormatArg> args);

// Copies text into a buffer of `capacity` elements, cut to fit, always terminated (when
// capacity is not 0). Gives the number of elements copied, without the terminator.
int CopyToBuffer(const std::wstring& text, wchar_t* buffer, std::size_t capacity);
int CopyToBuffer(const std::string& text, char* buffer, std::size_t capacity);

} // namespace platform

#ifndef _WIN32
// The platform's wsprintfW writes at most 1024 characters, the terminator included.
inline constexpr std::size_t kWsprintfLimit = 1024;

template <class... A> int wsprintfW(LPWSTR buffer, LPCWSTR format, const A&... args) {
    const platform::FormatArg list[sizeof...(A) + 1] = {args..., 0};
    return platform::CopyToBuffer(platform::FormatWide(format, std::span(list, sizeof...(A))),
                                  buffer, kWsprintfLimit);
}

template <class... A>
int swprintf_s(wchar_t* buffer, std::size_t count, const wchar_t* format, const A&... args) {
    const platform::FormatArg list[sizeof...(A) + 1] = {args..., 0};
    return platform::CopyToBuffer(platform::FormatWide(format, std::span(list, sizeof...(A))),
                                  buffer, count);
}

template <class... A>
int sprintf_s(char* buffer, std::size_t count, const char* format, const A&... args) {
    const platform::FormatArg list[sizeof...(A) + 1] = {args..., 0};
    return platform::CopyToBuffer(platform::FormatNarrow(format, std::span(list, sizeof...(A))),
                                  buffer, count);
}
#endif
