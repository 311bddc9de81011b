/*
 * Cuts HTML into text, start-tag and end-tag tokens in one forward pass over a view of the input,
 * which must outlive the tokenizer; the tokens own their strings. Next picks a reader by what
 * stands at pos_, and the readers share and advance that position. A complete start tag of script,
 * style, title or textarea sets rawTextEnd_, which makes the following call read up to the
 * matching end tag. Running out of input inside markup sets truncated_, and ReadMarkup then
 * withholds the tag.
 */
#include "html_tokenizer.h"

#include "html_entities.h"

namespace platform::hhctrl {

namespace {

// '=' ends an attribute name but not a tag name: "<a=b>" is a tag named "a=b".
constexpr std::u32string_view kTagNameStops = U" \t\n\r\f/>";
constexpr std::u32string_view kAttributeNameStops = U" \t\n\r\f/>=";

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char32_t FoldAscii(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Names are compared with plain ASCII strings, so other characters become '?' rather than being
// cut down to a byte that might match a known name.
char NameChar(char32_t c) {
    const char32_t folded = FoldAscii(c);
    return folded < 0x80 ? static_cast<char>(folded) : '?';
}

// Replaces references in one pass and does not look at the result again, so "&amp;lt;" becomes
// "&lt;" and not "<".
std::u32string Decode(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '&') {
            if (const auto reference = ReadCharacterReference(text.substr(i))) {
                out.push_back(reference->value);
                i += reference->length;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

bool IsRawTextElement(std::string_view name) {
    return name == "script" || name == "style";
}

bool IsEscapableRawTextElement(std::string_view name) {
    return name == "title" || name == "textarea";
}

} // namespace

const std::u32string* HtmlToken::Attribute(std::string_view attributeName) const {
    for (const auto& attribute : attributes) {
        if (attribute.name == attributeName) {
            return &attribute.value;
        }
    }
    return nullptr;
}

// Loops because some input gives no token, such as a comment or an empty script element. Raw text
// is tested before tags; otherwise a "<b" inside a script would be read as markup.
bool HtmlTokenizer::Next(HtmlToken& token) {
    token = HtmlToken{};
    while (pos_ < html_.size()) {
        if (!rawTextEnd_.empty()) {
            if (ReadRawText(token)) {
                return true;
            }
            continue;
        }
        if (AtTagStart(pos_)) {
            if (ReadMarkup(token)) {
                return true;
            }
            continue;
        }
        ReadText(token);
        return true;
    }
    return false;
}

// A '<' as the last character, or before a blank or digit, is text. A true result guarantees that
// a character follows the '<', which ReadMarkup relies on.
bool HtmlTokenizer::AtTagStart(std::size_t at) const {
    if (html_[at] != '<' || at + 1 >= html_.size()) {
        return false;
    }
    const char32_t next = html_[at + 1];
    return IsAsciiLetter(next) || next == '/' || next == '!' || next == '?';
}

void HtmlTokenizer::ReadText(HtmlToken& token) {
    // The first character is taken untested because Next has already found no tag there; this also
    // guarantees progress on a lone '<'. "a < b<i>" gives the text "a < b".
    const std::size_t start = pos_++;
    while (pos_ < html_.size() && !AtTagStart(pos_)) {
        ++pos_;
    }
    token.kind = HtmlToken::Kind::Text;
    token.text = Decode(html_.substr(start, pos_ - start));
}

// Stops in front of the end tag, which the next round reads as ordinary markup. Without an end tag
// the rest of the input is the content. False means empty content, and Next goes on.
bool HtmlTokenizer::ReadRawText(HtmlToken& token) {
    const std::size_t start = pos_;
    std::size_t end = html_.size();
    for (std::size_t i = start; i + 1 < html_.size(); ++i) {
        if (html_[i] != '<' || html_[i + 1] != '/') {
            continue;
        }
        std::size_t k = 0;
        while (k < rawTextEnd_.size() && i + 2 + k < html_.size() &&
               FoldAscii(html_[i + 2 + k]) == static_cast<char32_t>(rawTextEnd_[k])) {
            ++k;
        }
        // The name must end here too: "</scripting>" does not close a script, while "</script >"
        // does.
        const std::size_t after = i + 2 + k;
        if (k == rawTextEnd_.size() && (after == html_.size() || IsSpace(html_[after]) ||
                                        html_[after] == '/' || html_[after] == '>')) {
            end = i;
            break;
        }
    }
    pos_ = end;
    // Cleared before returning, or the end tag now at pos_ would be searched for as raw text
    // again.
    rawTextEnd_.clear();
    const std::u32string_view raw = html_.substr(start, end - start);
    token.kind = HtmlToken::Kind::Text;
    token.text = rawDecode_ ? Decode(raw) : std::u32string(raw);
    return !token.text.empty();
}

bool HtmlTokenizer::ReadMarkup(HtmlToken& token) {
    const std::u32string_view rest = html_.substr(pos_);
    truncated_ = false;
    if (rest.starts_with(U"<!--")) {
        pos_ += 4;
        SkipPast(U"-->");
        return false;
    }
    if (rest[1] == '!' || rest[1] == '?') {
        SkipPast(U">");
        return false;
    }
    if (rest[1] == '/') {
        pos_ += 2;
        // "</" followed by anything but a letter is skipped up to the next '>', like a comment,
        // and gives no token.
        if (rest.size() < 3 || !IsAsciiLetter(rest[2])) {
            SkipPast(U">");
            return false;
        }
        ReadTag(token, true);
    } else {
        pos_ += 1;
        ReadTag(token, false);
    }
    return !truncated_;
}

void HtmlTokenizer::ReadTag(HtmlToken& token, bool endTag) {
    token.kind = endTag ? HtmlToken::Kind::EndTag : HtmlToken::Kind::StartTag;
    token.name = ReadName(kTagNameStops);
    // Attributes on an end tag are dropped unread, so the first '>' closes it even inside quotes.
    if (endTag) {
        SkipPast(U">");
        return;
    }
    ReadAttributes(token);
    if (truncated_) {
        return;
    }
    // Only a finished start tag gets here. A self-closing mark makes no difference: "<script/>"
    // also begins raw text.
    if (IsRawTextElement(token.name) || IsEscapableRawTextElement(token.name)) {
        rawTextEnd_ = token.name;
        rawDecode_ = IsEscapableRawTextElement(token.name);
    }
}

void HtmlTokenizer::ReadAttributes(HtmlToken& token) {
    for (;;) {
        SkipSpace();
        if (pos_ >= html_.size()) {
            truncated_ = true;
            return;
        }
        const char32_t c = html_[pos_];
        if (c == '>') {
            ++pos_;
            return;
        }
        if (c == '/') {
            ++pos_;
            // Only a '/' directly before '>' counts, so the one in "<a / href=x>" leaves the flag
            // false.
            token.selfClosing = pos_ < html_.size() && html_[pos_] == '>';
            continue;
        }
        std::string name = ReadName(kAttributeNameStops);
        // Blanks, '/' and '>' were handled above, so only '=' can give an empty name. Taking it
        // keeps the loop moving: "<a =b=c>" has the attribute "=b" with the value "c".
        if (name.empty()) { // a stray '=': it begins the name, as browsers read it
            name.push_back(NameChar(html_[pos_++]));
            name += ReadName(kAttributeNameStops);
        }
        SkipSpace();
        std::u32string value;
        if (pos_ < html_.size() && html_[pos_] == '=') {
            ++pos_;
            SkipSpace();
            value = ReadAttributeValue();
        }
        // The first of several attributes with the same name wins.
        if (token.Attribute(name) == nullptr) {
            token.attributes.push_back({std::move(name), std::move(value)});
        }
    }
}

std::u32string HtmlTokenizer::ReadAttributeValue() {
    if (pos_ >= html_.size()) {
        return {};
    }
    const char32_t quote = html_[pos_];
    std::size_t start = pos_;
    std::size_t end = pos_;
    if (quote == '"' || quote == '\'') {
        start = pos_ + 1;
        end = html_.find(quote, start);
        if (end == std::u32string_view::npos) {
            end = html_.size();
            truncated_ = true;
        }
        pos_ = end == html_.size() ? end : end + 1;
    } else {
        // '/' does not end an unquoted value, so paths stay whole; in "<a href=x/>" the value is
        // "x/" and the tag is not self-closing.
        while (end < html_.size() && !IsSpace(html_[end]) && html_[end] != '>') {
            ++end;
        }
        pos_ = end;
    }
    return Decode(html_.substr(start, end - start));
}

std::string HtmlTokenizer::ReadName(std::u32string_view stops) {
    std::string name;
    while (pos_ < html_.size() && stops.find(html_[pos_]) == std::u32string_view::npos) {
        name.push_back(NameChar(html_[pos_++]));
    }
    return name;
}

void HtmlTokenizer::SkipPast(std::u32string_view terminator) {
    const std::size_t found = html_.find(terminator, pos_);
    if (found == std::u32string_view::npos) {
        pos_ = html_.size();
        truncated_ = true;
        return;
    }
    pos_ = found + terminator.size();
}

void HtmlTokenizer::SkipSpace() {
    while (pos_ < html_.size() && IsSpace(html_[pos_])) {
        ++pos_;
    }
}

} // namespace platform::hhctrl
