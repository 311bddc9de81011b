/*
 * Converts page bytes to code points, and code points to UTF-8 or UTF-16 units. DecodePageBytes
 * tries strict UTF-8 on the whole input, and a single invalid sequence sends the whole page
 * through Windows1252ToChar instead, so the two readings are never mixed.
 */
#include "text_encoding.h"

#include "platform/utf16.h"

#include <optional>

namespace platform::hhctrl {

namespace {

// 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Length of a UTF-8 sequence by its lead byte and the smallest code point it may carry;
// 0 for a byte that cannot lead.
struct LeadInfo {
    int length;
    char32_t minimum;
};

LeadInfo ReadLead(unsigned char lead) {
    if (lead < 0x80) {
        return {1, 0};
    }
    // 0xC0 and 0xC1 could only lead overlong forms, and bytes from 0xF5 on only code points above
    // 0x10FFFF, so neither group may lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, 0x80};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return {3, 0x800};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return {4, 0x10000};
    }
    return {0, 0};
}

std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const LeadInfo info = ReadLead(lead);
        // A sequence cut off by the end of the input is invalid too; this check keeps the reads
        // below inside the bytes.
        if (info.length == 0 || bytes.size() - i < static_cast<std::size_t>(info.length)) {
            return std::nullopt;
        }
        // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4. The bytes E2 82 AC build up 0x2, 0x82 and then 0x20AC.
        char32_t code = info.length == 1 ? lead : lead & (0x7F >> info.length);
        for (int k = 1; k < info.length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses overlong forms, such as E0 80 80 for 0, and surrogates, which UTF-8 may not
        // carry.
        if (code < info.minimum || !IsScalarValue(code)) {
            return std::nullopt;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(info.length);
    }
    return out;
}

} // namespace

char32_t Windows1252ToChar(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

// The ranges are what one, two, three and four bytes can hold. 0x20AC takes three: E2, 82, AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        AppendUtf8(out, c);
    }
    return out;
}

std::wstring ToUtf16Units(std::u32string_view text) {
    std::wstring out;
    // A lower estimate: a character above 0xFFFF takes two units.
    out.reserve(text.size());
    for (const char32_t c : text) {
        AppendCharacter(out, c);
    }
    return out;
}

std::u32string DecodePageBytes(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Removed before either decoding, so the mark does not show up as text at the start of the
    // page.
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    if (auto text = DecodeUtf8(bytes)) {
        return std::move(*text);
    }
    std::u32string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        out.push_back(Windows1252ToChar(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace platform::hhctrl
