/*
 * Formats printf-style text from typed arguments, with one set of templates for wide and narrow
 * output. Format copies plain text; for each conversion ParseSpec fills a Spec, then Convert takes
 * the next argument from the Writer, checks its kind and appends the result. Numbers are made by
 * snprintf from a rebuilt narrow format and then widened. A missing or unsuitable argument puts
 * kFormatMismatch into the output instead of being read as another type. Arguments are used
 * strictly in order, with those for '*' ahead of the value.
 */
#include "win/format.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace platform {
namespace {

// A width or precision beyond this is cut to it: no format may ask for gigabytes.
constexpr int kMaxField = 4096;

// The size prefix as ParseSpec reads it: "I32" becomes Long, "I64" LongLong and a bare "I"
// Pointer, which FormatInteger treats as 64 bits wide.
enum class Size { Default, Short, Char, Long, LongLong, LongDouble, Pointer, Wide };

// In width and precision -1 means not given, which differs from 0: "%.0f" prints no decimals, "%f"
// the default number.
struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    Size size = Size::Default;
    char type = 0;
};

// Output of one formatting run, in the format's own character type.
template <class Ch> class Writer {
public:
    Writer(std::span<const FormatArg> args) : args_(args) {}

    // Gives null once the arguments are used up, and keeps doing so. The pointer leads into the
    // caller's span.
    const FormatArg* Next() { return next_ < args_.size() ? &args_[next_++] : nullptr; }
    std::basic_string<Ch>& out() { return out_; }

    void Mismatch() {
        for (const wchar_t* p = kFormatMismatch; *p; ++p) {
            out_ += static_cast<Ch>(*p);
        }
    }

    void Ascii(std::string_view text) {
        for (char c : text) {
            // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended
            // into a wide character.
            out_ += static_cast<Ch>(static_cast<unsigned char>(c));
        }
    }

    // Precision limits the characters taken and width pads what is left: "%-6.3s" with "abcdef"
    // gives "abc" and three spaces. A null pointer shows as "(null)", which precision does not
    // shorten.
    template <class Src> void Text(const Src* text, const Spec& spec) {
        std::basic_string<Ch> value;
        if (text == nullptr) {
            for (const char* p = "(null)"; *p; ++p) {
                value += static_cast<Ch>(*p);
            }
        } else {
            for (std::size_t i = 0; text[i] != 0; ++i) {
                if (spec.precision >= 0 && i >= static_cast<std::size_t>(spec.precision)) {
                    break;
                }
                value += Widen(text[i]);
            }
        }
        Pad(value, spec);
    }

    void Character(unsigned long long c, const Spec& spec) {
        // The value has a fixed length of one, so a zero character is put out as well instead of
        // ending the text.
        std::basic_string<Ch> value(1, static_cast<Ch>(c));
        Pad(value, spec);
    }

private:
    static Ch Widen(char c) { return static_cast<Ch>(static_cast<unsigned char>(c)); }
    static Ch Widen(wchar_t c) { return static_cast<Ch>(c); }

    // Fills with spaces only and looks at no flag but '-'. A value longer than the width is kept
    // whole.
    void Pad(const std::basic_string<Ch>& value, const Spec& spec) {
        const std::size_t width = spec.width < 0 ? 0 : static_cast<std::size_t>(spec.width);
        const std::size_t fill = width > value.size() ? width - value.size() : 0;
        const bool left = spec.flags.find('-') != std::string::npos;
        if (!left) {
            out_.append(fill, static_cast<Ch>(' '));
        }
        out_ += value;
        if (left) {
            out_.append(fill, static_cast<Ch>(' '));
        }
    }

    std::span<const FormatArg> args_;
    std::size_t next_ = 0;
    std::basic_string<Ch> out_;
};

// False for a null argument too, so callers catch a missing and an unsuitable one with the same
// test.
bool IsInteger(const FormatArg* arg) {
    return arg != nullptr &&
           (arg->kind() == FormatArg::Kind::Signed || arg->kind() == FormatArg::Kind::Unsigned ||
            arg->kind() == FormatArg::Kind::Character);
}

// A '*' has been replaced by its number by now, so snprintf needs just the one value. Flags "-",
// width 8, precision 3, length "ll" and type 'd' give "%-8.3lld".
std::string NarrowSpec(const Spec& spec, std::string_view length, char type) {
    std::string s = "%";
    s += spec.flags;
    if (spec.width >= 0) {
        s += std::to_string(spec.width);
    }
    if (spec.precision >= 0) {
        s += '.';
        s += std::to_string(spec.precision);
    }
    s += length;
    s += type;
    return s;
}

// The values must fit the conversions in `format`, because the compiler cannot check a format
// built at run time.
template <class... A> std::string Snprintf(const std::string& format, A... values) {
    char small[64];
    const int n = std::snprintf(small, sizeof small, format.c_str(), values...);
    if (n < 0) {
        return {};
    }
    // snprintf returns the full length even when it had to cut. 63 characters still fit beside the
    // terminator; from 64 on a second run writes into a string of the exact size plus one.
    if (static_cast<std::size_t>(n) < sizeof small) {
        return std::string(small, static_cast<std::size_t>(n));
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), format.c_str(), values...);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

std::string FormatInteger(const Spec& spec, const FormatArg& arg) {
    const bool isSigned = spec.type == 'd' || spec.type == 'i';
    if (spec.size == Size::LongLong || spec.size == Size::Pointer) {
        return isSigned ? Snprintf(NarrowSpec(spec, "ll", spec.type), arg.asSigned())
                        : Snprintf(NarrowSpec(spec, "ll", spec.type), arg.asUnsigned());
    }
    // Without a 64-bit size an integer is 32 bits wide, "l" included; "h" narrows to 16.
    long long v = arg.asSigned();
    unsigned long long u = arg.asUnsigned();
    if (spec.size == Size::Short) {
        // The value is narrowed here and still printed with "ll", so one form of snprintf call
        // serves every size. "%hd" with 70000 prints 70000 - 65536 = 4464.
        v = static_cast<short>(v);
        u = static_cast<unsigned short>(u);
    } else if (spec.size == Size::Char) {
        v = static_cast<signed char>(v);
        u = static_cast<unsigned char>(u);
    } else {
        v = static_cast<std::int32_t>(v);
        // Drops the upper half, so a value with its low 32 bits all set prints under "%x" as
        // ffffffff, not as sixteen digits.
        u = static_cast<std::uint32_t>(u);
    }
    return isSigned ? Snprintf(NarrowSpec(spec, "ll", spec.type), v)
                    : Snprintf(NarrowSpec(spec, "ll", spec.type), u);
}

// Reads flags, width, precision and size of one conversion; `p` stands behind the '%'.
// Gives false when the format ends inside the conversion.
template <class Ch, class W> bool ParseSpec(const Ch*& p, Spec& spec, W& writer, bool& bad) {
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') {
        // A repeated flag is kept once, so flags stays at five characters at most from this loop.
        if (spec.flags.find(static_cast<char>(*p)) == std::string::npos) {
            spec.flags += static_cast<char>(*p);
        }
        ++p;
    }
    // Reads a width or precision from digits or from the next argument. An unsuitable argument
    // only sets `bad`; parsing goes on to the type letter, so that the rest of the conversion is
    // not printed as plain text.
    auto number = [&](int& field) {
        if (*p == '*') {
            ++p;
            const FormatArg* arg = writer.Next();
            if (!IsInteger(arg)) {
                bad = true;
                field = -1;
                return;
            }
            const long long v = arg->asSigned();
            if (v < 0 && &field == &spec.width) {
                // A negative width argument asks for left alignment: -8 acts as the flag '-' with
                // width 8.
                spec.flags += '-';
            }
            field = static_cast<int>(std::min<long long>(v < 0 ? -v : v, kMaxField));
            return;
        }
        long long v = 0;
        bool any = false;
        while (*p >= '0' && *p <= '9') {
            // Cut at each digit, so a long run of digits cannot overflow: 99999 goes 9, 99, 999,
            // 4096, 4096.
            v = std::min<long long>(v * 10 + (*p - '0'), kMaxField);
            ++p;
            any = true;
        }
        // Without digits the field keeps its value, which makes "%.f" a precision of 0 and leaves
        // a missing width at -1.
        if (any) {
            field = static_cast<int>(v);
        }
    };
    number(spec.width);
    if (*p == '.') {
        ++p;
        spec.precision = 0;
        number(spec.precision);
    }
    if (*p == 'h') {
        ++p;
        spec.size = Size::Short;
        if (*p == 'h') {
            ++p;
            spec.size = Size::Char;
        }
    } else if (*p == 'l') {
        ++p;
        spec.size = Size::Long;
        if (*p == 'l') {
            ++p;
            spec.size = Size::LongLong;
        }
    } else if (*p == 'w') {
        ++p;
        spec.size = Size::Wide;
    } else if (*p == 'L') {
        ++p;
        spec.size = Size::LongDouble;
    } else if (*p == 'I') {
        // The tests stop at the first character that differs, so a format ending in "%I" is not
        // read past its terminator.
        if (p[1] == '6' && p[2] == '4') {
            p += 3;
            spec.size = Size::LongLong;
        } else if (p[1] == '3' && p[2] == '2') {
            p += 3;
            spec.size = Size::Long;
        } else {
            ++p;
            spec.size = Size::Pointer;
        }
    }
    if (*p == 0) {
        // Leaves p on the terminator, since stepping over it would let the caller read beyond the
        // format.
        return false;
    }
    spec.type = static_cast<char>(*p);
    ++p;
    return true;
}

// Whether a string conversion takes wide text: in a wide format plain "s" does, "S" and "hs"
// do not; in a narrow one the other way round.
template <class Ch> bool WantsWide(const Spec& spec) {
    const bool upper = spec.type == 'S' || spec.type == 'C';
    // A size prefix outranks the letter, so "%hS" is narrow and "%ls" wide in both kinds of
    // format.
    if (spec.size == Size::Short) {
        return false;
    }
    if (spec.size == Size::Long || spec.size == Size::Wide) {
        return true;
    }
    constexpr bool wideFormat = sizeof(Ch) > 1;
    // An upper-case letter flips the format's own width: 's' in a wide format is true != false,
    // hence wide; 'S' there is true != true, hence narrow.
    return wideFormat != upper;
}

// Each known letter takes one argument even when it ends in a mismatch, so the conversions behind
// it still get theirs.
template <class Ch> void Convert(const Spec& spec, Writer<Ch>& w) {
    const FormatArg* arg = nullptr;
    switch (spec.type) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        arg = w.Next();
        if (!IsInteger(arg)) {
            w.Mismatch();
            return;
        }
        w.Ascii(FormatInteger(spec, *arg));
        return;
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        arg = w.Next();
        if (arg == nullptr || arg->kind() != FormatArg::Kind::Real) {
            w.Mismatch();
            return;
        }
        // No length prefix is passed on, so snprintf expects a double, even for "%Lf".
        w.Ascii(Snprintf(NarrowSpec(spec, "", spec.type), arg->real()));
        return;
    case 'c':
    case 'C':
        arg = w.Next();
        if (!IsInteger(arg)) {
            w.Mismatch();
            return;
        }
        // Cuts the code to 16 or 8 bits before it is stored: 0x141 in a narrow conversion becomes
        // 0x41, 'A'.
        w.Character(WantsWide<Ch>(spec) ? arg->asUnsigned() & 0xFFFF : arg->asUnsigned() & 0xFF,
                    spec);
        return;
    case 's':
    case 'S':
        arg = w.Next();
        // The argument's kind must agree with the wanted width; wide text under a narrow
        // conversion is a mismatch and is not read as bytes.
        if (arg == nullptr) {
            w.Mismatch();
        } else if (WantsWide<Ch>(spec) && arg->kind() == FormatArg::Kind::WideText) {
            w.Text(arg->wide(), spec);
        } else if (!WantsWide<Ch>(spec) && arg->kind() == FormatArg::Kind::NarrowText) {
            w.Text(arg->narrow(), spec);
        } else if (arg->kind() == FormatArg::Kind::Pointer && arg->pointer() == nullptr) {
            // An untyped null pointer suits either width and prints as "(null)".
            w.Text(static_cast<const char*>(nullptr), spec);
        } else {
            w.Mismatch();
        }
        return;
    case 'p':
        arg = w.Next();
        if (arg == nullptr || arg->kind() != FormatArg::Kind::Pointer) {
            w.Mismatch();
            return;
        }
        // Prints 16 upper-case digits without a prefix; flags, width and precision have no effect
        // here.
        w.Ascii(Snprintf("%016llX", static_cast<unsigned long long>(
                                        reinterpret_cast<std::uintptr_t>(arg->pointer()))));
        return;
    case 'n':
        // Writing through an argument is never done: it shows as a mismatch.
        w.Next();
        w.Mismatch();
        return;
    default:
        // An unknown letter takes no argument, so the next conversion gets the one still waiting.
        w.Mismatch();
        return;
    }
}

template <class Ch>
std::basic_string<Ch> Format(const Ch* format, std::span<const FormatArg> args) {
    Writer<Ch> w(args);
    if (format == nullptr) {
        return {};
    }
    // The loop header does not advance p: each branch has to move it or leave the loop.
    for (const Ch* p = format; *p != 0;) {
        if (*p != '%') {
            w.out() += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            w.out() += *p++;
            continue;
        }
        Spec spec;
        bool bad = false;
        if (!ParseSpec(p, spec, w, bad)) {
            w.Mismatch();
            break;
        }
        if (bad) {
            // The value that belonged to the bad width or precision is skipped as well, so later
            // conversions stay in step.
            w.Next();
            w.Mismatch();
            continue;
        }
        Convert(spec, w);
    }
    return std::move(w.out());
}

// Always terminates a buffer that has room and returns the characters stored, without the
// terminator. "hello" with capacity 4 stores "hel" and returns 3; no buffer or no capacity returns
// 0.
template <class Ch> int Copy(const std::basic_string<Ch>& text, Ch* buffer, std::size_t capacity) {
    if (buffer == nullptr || capacity == 0) {
        return 0;
    }
    const std::size_t n = std::min(text.size(), capacity - 1);
    std::copy_n(text.data(), n, buffer);
    buffer[n] = 0;
    return static_cast<int>(n);
}

} // namespace

std::wstring FormatWide(const wchar_t* format, std::span<const FormatArg> args) {
    return Format(format, args);
}

std::string FormatNarrow(const char* format, std::span<const FormatArg> args) {
    return Format(format, args);
}

int CopyToBuffer(const std::wstring& text, wchar_t* buffer, std::size_t capacity) {
    return Copy(text, buffer, capacity);
}

int CopyToBuffer(const std::string& text, char* buffer, std::size_t capacity) {
    return Copy(text, buffer, capacity);
}

} // namespace platform
