/*
 * Checks the HTML tokenizer by turning its tokens into one line of text and comparing that with a
 * table of expected lines. Page bytes are decoded first, then one token object is handed to Next
 * again and again until it returns false. A separate test looks attributes up by name, including
 * one the tag does not have.
 */
#include "html_tokenizer.h"
#include "text_encoding.h"

#include <gtest/gtest.h>

namespace {

using platform::hhctrl::HtmlToken;

// Tokens as one line: text in quotes, tags with their attributes.
std::string Describe(std::string_view html) {
    // Declared before the tokenizer, so that the decoded text lasts as long as the tokenizer that
    // reads it.
    const std::u32string input = platform::hhctrl::DecodePageBytes(html);
    platform::hhctrl::HtmlTokenizer tokenizer(input);
    HtmlToken token;
    std::string out;
    while (tokenizer.Next(token)) {
        if (!out.empty()) {
            out += ' ';
        }
        if (token.kind == HtmlToken::Kind::Text) {
            out += '"' + platform::hhctrl::ToUtf8(token.text) + '"';
            continue;
        }
        out += token.kind == HtmlToken::Kind::EndTag ? "</" : "<";
        out += token.name;
        for (const auto& attribute : token.attributes) {
            // Values are printed bare. In `<a title=<A>` the value is `<A` and the last bracket
            // closes the tag; an attribute without a value ends in `=`, as z does in
            // AttributeForms.
            out += ' ' + attribute.name + '=' + platform::hhctrl::ToUtf8(attribute.value);
        }
        out += token.selfClosing ? "/>" : ">";
    }
    return out;
}

struct TokenCase {
    const char* name;
    const char* html;
    const char* tokens;
};

// Something dropped still ends a run of text: `a</ >b</>c` gives three text tokens. A stray `<`
// does not, so `a < b <3 <` stays one.
const TokenCase kCases[] = {
    {"TextAndTags", "<p>Hi</p>", "<p> \"Hi\" </p>"},
    {"NamesFoldToLowerCase", "<P CLASS=Note>x</P>", "<p class=Note> \"x\" </p>"},
    {"AttributeForms", "<a href=\"a b\" title='q' x=y z>", "<a href=a b title=q x=y z=>"},
    {"FirstOfDuplicateAttributesWins", "<a href=1 HREF=2>", "<a href=1>"},
    {"ReferencesInTextAndAttributes", "<a title=\"&lt;&#65;\">&amp;&#x42;</a>",
     "<a title=<A> \"&B\" </a>"},
    {"SelfClosing", "<br/><img src=x />", "<br/> <img src=x/>"},
    {"CommentsAndDoctypeSkipped", "<!DOCTYPE html><!-- a <b> -->x<?xml v?>", "\"x\""},
    {"UnclosedCommentSwallowsTheRest", "a<!-- never closed <p>b", "\"a\""},
    {"ScriptIsRawText", "<script>if (a<b) {}</p></script>x",
     "<script> \"if (a<b) {}</p>\" </script> \"x\""},
    {"ScriptEndTagInAnyCase", "<style>p</STYLE >x", "<style> \"p\" </style> \"x\""},
    {"TitleTakesReferencesButNoTags", "<title>a &amp; <b></title>", "<title> \"a & <b>\" </title>"},
    {"StrayLessThan", "a < b <3 <", "\"a < b <3 <\""},
    {"EndTagWithoutName", "a</ >b</>c", "\"a\" \"b\" \"c\""},
    {"EndTagIgnoresAttributes", "</p class=x>", "</p>"},
    {"TagCutOffAtTheEnd", "x<a href=\"y", "\"x\""},
    {"StrayEqualsBeginsAName", "<a =b>", "<a =b=>"},
    {"EndTagCutOff", "x</p", "\"x\""},
};

class HelpTokenCases : public ::testing::TestWithParam<TokenCase> {};

TEST_P(HelpTokenCases, GivesTheExpectedTokens) {
    EXPECT_EQ(Describe(GetParam().html), GetParam().tokens);
}

// The case's name becomes part of the test's name, so it must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Help, HelpTokenCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpTokenizer, AttributeLookupByName) {
    const std::u32string input = U"<a name=top href=x>";
    platform::hhctrl::HtmlTokenizer tokenizer(input);
    HtmlToken token;
    ASSERT_TRUE(tokenizer.Next(token));
    // An assertion, because the next line dereferences the pointer.
    ASSERT_NE(token.Attribute("href"), nullptr);
    EXPECT_EQ(*token.Attribute("href"), U"x");
    EXPECT_EQ(token.Attribute("id"), nullptr);
    EXPECT_FALSE(tokenizer.Next(token));
}

} // namespace
