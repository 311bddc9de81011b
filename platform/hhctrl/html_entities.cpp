/*
 * Turns one HTML character reference at the start of a text into a character and the count of
 * input characters it took. ReadCharacterReference looks at the second character and hands the
 * text to ReadNumeric or ReadNamed. Numeric codes are accumulated digit by digit and then
 * corrected by NumericValue, while names are looked up in a hash table built once from
 * kNamedEntities. An empty result means that nothing was taken, so the caller has to handle the
 * '&' itself.
 */
#include "html_entities.h"

#include "platform/utf16.h"
#include "text_encoding.h"

#include <unordered_map>

namespace platform::hhctrl {

namespace {

// Bounds the scan in ReadNamed, so an '&' before a long run of letters costs only a few steps. A
// longer name added to the table would not be found until this grows too.
constexpr std::size_t kLongestName = 8;

struct NamedEntity {
    std::u32string_view name;
    char32_t value;
};

// The entities that help pages use in practice: markup, Latin-1, typography, arrows.
constexpr NamedEntity kNamedEntities[] = {
    {U"amp", '&'},       {U"lt", '<'},        {U"gt", '>'},        {U"quot", '"'},
    {U"apos", '\''},     {U"nbsp", 0xA0},     {U"iexcl", 0xA1},    {U"cent", 0xA2},
    {U"pound", 0xA3},    {U"curren", 0xA4},   {U"yen", 0xA5},      {U"brvbar", 0xA6},
    {U"sect", 0xA7},     {U"uml", 0xA8},      {U"copy", 0xA9},     {U"ordf", 0xAA},
    {U"laquo", 0xAB},    {U"not", 0xAC},      {U"shy", 0xAD},      {U"reg", 0xAE},
    {U"macr", 0xAF},     {U"deg", 0xB0},      {U"plusmn", 0xB1},   {U"sup2", 0xB2},
    {U"sup3", 0xB3},     {U"acute", 0xB4},    {U"micro", 0xB5},    {U"para", 0xB6},
    {U"middot", 0xB7},   {U"cedil", 0xB8},    {U"sup1", 0xB9},     {U"ordm", 0xBA},
    {U"raquo", 0xBB},    {U"frac14", 0xBC},   {U"frac12", 0xBD},   {U"frac34", 0xBE},
    {U"iquest", 0xBF},   {U"Agrave", 0xC0},   {U"Aacute", 0xC1},   {U"Acirc", 0xC2},
    {U"Atilde", 0xC3},   {U"Auml", 0xC4},     {U"Aring", 0xC5},    {U"AElig", 0xC6},
    {U"Ccedil", 0xC7},   {U"Egrave", 0xC8},   {U"Eacute", 0xC9},   {U"Ecirc", 0xCA},
    {U"Euml", 0xCB},     {U"Igrave", 0xCC},   {U"Iacute", 0xCD},   {U"Icirc", 0xCE},
    {U"Iuml", 0xCF},     {U"ETH", 0xD0},      {U"Ntilde", 0xD1},   {U"Ograve", 0xD2},
    {U"Oacute", 0xD3},   {U"Ocirc", 0xD4},    {U"Otilde", 0xD5},   {U"Ouml", 0xD6},
    {U"times", 0xD7},    {U"Oslash", 0xD8},   {U"Ugrave", 0xD9},   {U"Uacute", 0xDA},
    {U"Ucirc", 0xDB},    {U"Uuml", 0xDC},     {U"Yacute", 0xDD},   {U"THORN", 0xDE},
    {U"szlig", 0xDF},    {U"agrave", 0xE0},   {U"aacute", 0xE1},   {U"acirc", 0xE2},
    {U"atilde", 0xE3},   {U"auml", 0xE4},     {U"aring", 0xE5},    {U"aelig", 0xE6},
    {U"ccedil", 0xE7},   {U"egrave", 0xE8},   {U"eacute", 0xE9},   {U"ecirc", 0xEA},
    {U"euml", 0xEB},     {U"igrave", 0xEC},   {U"iacute", 0xED},   {U"icirc", 0xEE},
    {U"iuml", 0xEF},     {U"eth", 0xF0},      {U"ntilde", 0xF1},   {U"ograve", 0xF2},
    {U"oacute", 0xF3},   {U"ocirc", 0xF4},    {U"otilde", 0xF5},   {U"ouml", 0xF6},
    {U"divide", 0xF7},   {U"oslash", 0xF8},   {U"ugrave", 0xF9},   {U"uacute", 0xFA},
    {U"ucirc", 0xFB},    {U"uuml", 0xFC},     {U"yacute", 0xFD},   {U"thorn", 0xFE},
    {U"yuml", 0xFF},     {U"OElig", 0x152},   {U"oelig", 0x153},   {U"Scaron", 0x160},
    {U"scaron", 0x161},  {U"Yuml", 0x178},    {U"fnof", 0x192},    {U"circ", 0x2C6},
    {U"tilde", 0x2DC},   {U"ensp", 0x2002},   {U"emsp", 0x2003},   {U"thinsp", 0x2009},
    {U"zwnj", 0x200C},   {U"zwj", 0x200D},    {U"lrm", 0x200E},    {U"rlm", 0x200F},
    {U"ndash", 0x2013},  {U"mdash", 0x2014},  {U"lsquo", 0x2018},  {U"rsquo", 0x2019},
    {U"sbquo", 0x201A},  {U"ldquo", 0x201C},  {U"rdquo", 0x201D},  {U"bdquo", 0x201E},
    {U"dagger", 0x2020}, {U"Dagger", 0x2021}, {U"bull", 0x2022},   {U"hellip", 0x2026},
    {U"permil", 0x2030}, {U"lsaquo", 0x2039}, {U"rsaquo", 0x203A}, {U"euro", 0x20AC},
    {U"trade", 0x2122},  {U"larr", 0x2190},   {U"uarr", 0x2191},   {U"rarr", 0x2192},
    {U"darr", 0x2193},   {U"harr", 0x2194},   {U"lArr", 0x21D0},   {U"rArr", 0x21D2},
    {U"hArr", 0x21D4},   {U"minus", 0x2212},  {U"radic", 0x221A},  {U"infin", 0x221E},
    {U"asymp", 0x2248},  {U"ne", 0x2260},     {U"le", 0x2264},     {U"ge", 0x2265},
};

// Built on the first call and then shared; the initialisation of a local static is safe across
// threads. The keys are views of string literals, which live as long as the program, so the map
// holds no dangling names. Lookups are case-sensitive, as they must be: "dagger" and "Dagger" are
// different characters.
const std::unordered_map<std::u32string_view, char32_t>& NamedEntities() {
    static const std::unordered_map<std::u32string_view, char32_t> table = [] {
        std::unordered_map<std::u32string_view, char32_t> map;
        for (const auto& entity : kNamedEntities) {
            map.emplace(entity.name, entity.value);
        }
        return map;
    }();
    return table;
}

bool IsAsciiAlnum(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Gives -1 for whatever is no digit in `base`. Letters get their hexadecimal value first and the
// last comparison rejects them for base 10: 'b' is 11, valid in base 16 but not below 10.
int DigitValue(char32_t c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = static_cast<int>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
        value = static_cast<int>(c - 'a') + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = static_cast<int>(c - 'A') + 10;
    }
    return value < base ? value : -1;
}

// Zero and non-scalar codes are sorted out first, which also catches the saturated values of
// ReadNumeric. The range 0x80 to 0x9F passes that test, since these are scalar values (control
// characters), and so needs its own case: "&#150;" is 0x96 and goes through the Windows-1252
// mapping.
char32_t NumericValue(char32_t code) {
    if (code == 0 || !IsScalarValue(code)) {
        return 0xFFFD;
    }
    // Pages written in Windows-1252 often refer to its characters by their byte.
    if (code >= 0x80 && code <= 0x9F) {
        return Windows1252ToChar(static_cast<unsigned char>(code));
    }
    return code;
}

// Expects "&#" at the start, which the caller has checked. For "&#xE9;" the digits begin at index
// 3, the code becomes 14 * 16 + 9 = 233, and with the ';' the length is 6.
std::optional<CharacterReference> ReadNumeric(std::u32string_view text) {
    std::size_t i = 2; // "&#"
    int base = 10;
    if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    }
    const std::size_t firstDigit = i;
    // The multiplication cannot overflow: the largest code still extended is 0x10FFFF, and
    // 0x10FFFF * 16 + 15 = 0x10FFFFF fits in 32 bits. After that the code stays put while the
    // remaining digits are still consumed, so they do not turn up as text.
    char32_t code = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) {
            break;
        }
        // Saturate: any value past the last code point is as wrong as any other.
        code = code > 0x10FFFF ? code
                               : code * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
    }
    // "&#;" and "&#x" have no digits and form no reference.
    if (i == firstDigit) {
        return std::nullopt;
    }
    if (i < text.size() && text[i] == ';') {
        ++i;
    }
    return CharacterReference{NumericValue(code), i};
}

// Scans the letters and digits after the '&'; digits count because of names such as "frac12". For
// "&lt;" the scan stops at index 3, the name is the 2 characters from index 1, and the length is 4
// with the ';'.
std::optional<CharacterReference> ReadNamed(std::u32string_view text) {
    std::size_t i = 1;
    while (i < text.size() && i <= kLongestName && IsAsciiAlnum(text[i])) {
        ++i;
    }
    // Covers an empty name ("&;"), input that ends before the ';', and a name that is too long,
    // where the scan stops on another letter.
    if (i == 1 || i >= text.size() || text[i] != ';') {
        return std::nullopt;
    }
    const auto& table = NamedEntities();
    const auto found = table.find(text.substr(1, i - 1));
    if (found == table.end()) {
        return std::nullopt;
    }
    return CharacterReference{found->second, i + 1};
}

} // namespace

// The size test comes first, so that both text[0] and text[1] can be read; a lone '&' at the end
// of the input is no reference.
std::optional<CharacterReference> ReadCharacterReference(std::u32string_view text) {
    if (text.size() < 2 || text[0] != '&') {
        return std::nullopt;
    }
    return text[1] == '#' ? ReadNumeric(text) : ReadNamed(text);
}

} // namespace platform::hhctrl
