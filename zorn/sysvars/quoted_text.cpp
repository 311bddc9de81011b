#include "quoted_text.h"

namespace zorn::vars {

namespace {

constexpr wchar_t kHexDigits[] = L"0123456789ABCDEF";

void AppendCodeUnit(std::wstring* out, std::uint32_t unit) {
    *out += L"\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        *out += kHexDigits[(unit >> shift) & 0xF];
    }
}

int HexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') {
        return c - L'0';
    }
    if (c >= L'a' && c <= L'f') {
        return c - L'a' + 10;
    }
    if (c >= L'A' && c <= L'F') {
        return c - L'A' + 10;
    }
    return -1;
}

// The code unit of the four hex digits at the start of `digits`, or nothing.
std::optional<wchar_t> ReadCodeUnit(std::wstring_view digits) {
    if (digits.size() < 4) {
        return std::nullopt;
    }
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int digit = HexValue(digits[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        unit = unit * 16 + static_cast<std::uint32_t>(digit);
    }
    if (unit == 0) {
        return std::nullopt;
    }
    return static_cast<wchar_t>(unit);
}

std::optional<wchar_t> NamedEscape(wchar_t c) {
    switch (c) {
    case L'\\':
        return L'\\';
    case L'"':
        return L'"';
    case L'n':
        return L'\n';
    case L'r':
        return L'\r';
    case L't':
        return L'\t';
    default:
        return std::nullopt;
    }
}

} // namespace

std::wstring QuoteText(std::wstring_view text) {
    std::wstring out = L"\"";
    for (const wchar_t c : text) {
        switch (c) {
        case L'\\':
            out += L"\\\\";
            break;
        case L'"':
            out += L"\\\"";
            break;
        case L'\n':
            out += L"\\n";
            break;
        case L'\r':
            out += L"\\r";
            break;
        case L'\t':
            out += L"\\t";
            break;
        default:
            if (c >= 0x20 && c < 0x7F && c != L'=') {
                out += c;
            } else {
                AppendCodeUnit(&out, static_cast<std::uint32_t>(c) & 0xFFFF);
            }
        }
    }
    out += L'"';
    return out;
}

std::optional<std::wstring> UnquoteText(std::wstring_view quoted) {
    if (quoted.size() < 2 || quoted.front() != L'"' || quoted.back() != L'"') {
        return std::nullopt;
    }
    const std::wstring_view body = quoted.substr(1, quoted.size() - 2);
    std::wstring text;
    text.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        const wchar_t c = body[i];
        if (c == L'"' || c == L'\0') {
            return std::nullopt;
        }
        if (c != L'\\') {
            text += c;
            continue;
        }
        if (++i == body.size()) {
            return std::nullopt;
        }
        if (body[i] == L'u') {
            const std::optional<wchar_t> unit = ReadCodeUnit(body.substr(i + 1));
            if (!unit) {
                return std::nullopt;
            }
            text += *unit;
            i += 4;
        } else if (const std::optional<wchar_t> named = NamedEscape(body[i])) {
            text += *named;
        } else {
            return std::nullopt;
        }
    }
    return text;
}

} // namespace zorn::vars
