// Splits HTML into text and tags, the way browsers forgive it.
//
// Comments, doctypes and processing instructions are skipped. The content of script and
// style elements is raw text; that of title and textarea is text without tags. A '<' that
// starts no tag is text. A tag cut off by the end of the input is dropped. Every input gives
// tokens in one pass; nothing is ever rejected.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::hhctrl {

struct HtmlAttribute {
    std::string name; // lower case
    std::u32string value;
};

struct HtmlToken {
    enum class Kind { Text, StartTag, EndTag };
    Kind kind = Kind::Text;
    std::string name; // tags: lower-case ASCII; other characters as '?'
    std::vector<HtmlAttribute> attributes;
    bool selfClosing = false;
    std::u32string text; // Text: character references decoded (not in script or style)

    // The value of an attribute; null when the tag has none of that name.
    const std::u32string* Attribute(std::string_view attributeName) const;
};

class HtmlTokenizer {
public:
    explicit HtmlTokenizer(std::u32string_view html) : html_(html) {}
    // Fills `token` with the next token; false at the end of the input.
    bool Next(HtmlToken& token);

private:
    bool AtTagStart(std::size_t at) const;
    void ReadText(HtmlToken& token);
    bool ReadRawText(HtmlToken& token);
    bool ReadMarkup(HtmlToken& token);
    void ReadTag(HtmlToken& token, bool endTag);
    void ReadAttributes(HtmlToken& token);
    std::u32string ReadAttributeValue();
    std::string ReadName(std::u32string_view stops);
    void SkipPast(std::u32string_view terminator);
    void SkipSpace();

    std::u32string_view html_;
    std::size_t pos_ = 0;
    std::string rawTextEnd_; // the element whose end tag ends raw text, when inside one
    bool rawDecode_ = false; // raw text takes character references (title, textarea)
    bool truncated_ = false; // the last tag ran into the end of the input
};

} // namespace platform::hhctrl
