/*
 * Checks how HTML comes out as laid-out text of a given width, and what the page records beside
 * that text. A table compares whole pages as strings. The tests after it look into the rendered
 * page itself: the spans and occurrences of links, the lines anchors lead to, and the style flags
 * kept for the characters of a line.
 */
#include "render_helpers.h"

#include <gtest/gtest.h>

namespace {

using help_test::Render;
using help_test::RenderText;

// One page, the width to lay it out in, and the whole text expected.
struct RenderCase {
    const char* name;
    const char* html;
    // Counted in screen columns, not characters: at 16, eight wide Japanese characters fill a line
    // and the ninth goes to the next.
    int width;
    // UTF-8, with `\n` between lines and none after the last.
    const char* text;
};

// In TableWrapsTheWideColumn, `Name` and ` | ` take 7 of the 24 columns and leave 17: `a long text
// that` takes 16, so `has` moves down. A row of more than one line is what brings rules between
// rows; tables of single-line rows without a header have none. A width of 1 is not taken
// literally, as TinyWidthStillLaysOut keeps ten characters on one line. The literal in
// ControlCharactersDropped is split because `b` is a hexadecimal digit and would otherwise be read
// into the escape before it.
const RenderCase kCases[] = {
    {"HeadingsOfEachLevel", "<h1>Title</h1><h2>Part</h2><h3>Small</h3><p>Body</p>", 40,
     "Title\n=====\n\nPart\n----\n\nSmall\n\nBody"},
    {"ParagraphWrapsAtBlanks", "<p>one two three four five six</p>", 16,
     "one two three\nfour five six"},
    {"WhiteSpaceCollapses", "<p>  a \n\t b   c  </p>", 40, "a b c"},
    {"TextWithoutAnyTags", "plain words", 40, "plain words"},
    {"LongWordIsCut", "<p>abcdefghijklmnopqrstuvwxyz</p>", 16, "abcdefghijklmnop\nqrstuvwxyz"},
    {"LineBreak", "<p>first<br>second<br/>third</p>", 40, "first\nsecond\nthird"},
    {"ParagraphsAreSeparated", "<p>one</p><p>two</p>two again<div>three</div>", 40,
     "one\n\ntwo\n\ntwo again\n\nthree"},
    {"UnorderedListHangsItsLines", "<ul><li>alpha beta gamma delta<li>two</ul>", 18,
     "* alpha beta gamma\n  delta\n* two"},
    {"OrderedListCountsFromStart", "<ol start=\"9\"><li>nine<li>ten</ol>", 40, "9. nine\n10. ten"},
    {"NestedListsIndent", "<ul><li>outer<ul><li>inner</ul><li>next</ul>", 40,
     "* outer\n  - inner\n* next"},
    {"ListItemWithoutList", "<li>stray", 40, "* stray"},
    {"DefinitionList", "<dl><dt>Term<dd>What it means.<dt>Other<dd>More.</dl>", 40,
     "Term\n    What it means.\nOther\n    More."},
    {"BlockquoteIndents", "<blockquote><p>quoted</p></blockquote><p>after</p>", 40,
     "  quoted\n\nafter"},
    {"PreKeepsBlanksAndLines", "<pre>\n a  b\n\tc\n</pre>", 40, " a  b\n        c"},
    {"PreLongLineIsCut", "<pre>0123456789abcdefghij</pre>", 16, "0123456789abcdef\nghij"},
    {"RuleAcrossTheWidth", "<p>a</p><hr><p>b</p>", 16, "a\n\n----------------\n\nb"},
    {"NamedAndNumericEntities", "<p>&lt;a&gt; &amp; &eacute; &#233; &#xE9; &euro; &#128;</p>", 40,
     "<a> & \xC3\xA9 \xC3\xA9 \xC3\xA9 \xE2\x82\xAC \xE2\x82\xAC"},
    {"UnknownEntityStaysText", "<p>&nosuch; &amp AT&T</p>", 40, "&nosuch; &amp AT&T"},
    {"NoBreakSpaceHoldsWords", "<p>aaaaaaaa bbbb&nbsp;cccc</p>", 16, "aaaaaaaa\nbbbb cccc"},
    {"ImageShowsItsAlternative", "<p>see <img src=x.png alt=\"the map\"> here</p>", 40,
     "see [the map] here"},
    {"ScriptStyleAndCommentsHidden",
     "<style>p{x}</style><script>if (a<b) x();</script><!-- note --><p>shown</p>", 40, "shown"},
    {"TitleIsNotBodyText", "<html><head><title>Caption</title></head><body>text</body>", 40,
     "text"},
    {"UnclosedAndMisnestedTags", "<b><i>x</b> y</i><p>z", 40, "x y\n\nz"},
    {"StrayLessThanIsText", "<p>a < b and 3<4</p>", 40, "a < b and 3<4"},
    {"CutOffTagIsDropped", "<p>before</p><a href=\"x", 40, "before"},
    {"Windows1252Page", "<p>caf\xE9 \x93quoted\x94</p>", 40,
     "caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D"},
    {"ControlCharactersDropped",
     "<p>a\x01\x7F"
     "b</p>",
     40, "ab"},
    {"TableWithHeader",
     "<table><tr><th>Key</th><th>Does</th></tr><tr><td>Up</td><td>scroll</td></tr></table>", 40,
     "Key | Does\n----+-------\nUp  | scroll"},
    {"TableWrapsTheWideColumn",
     "<table><tr><td>Name</td><td>a long text that has to "
     "wrap</td></tr><tr><td>B</td><td>c</td></tr></table>",
     24, "Name | a long text that\n     | has to wrap\n-----+------------------\nB    | c"},
    {"ATallRowLaterPutsRulesBetweenAllRows",
     "<table><tr><td>A</td><td>b</td></tr><tr><td>C</td><td>d</td></tr>"
     "<tr><td>E</td><td>a long text that has to wrap</td></tr></table>",
     24,
     "A | b\n--+---------------------\nC | d\n--+---------------------\nE | a long text that has\n "
     " | to wrap"},
    {"TableRowsOfUnequalLength", "<table><tr><td>a<td>b<td>c<tr><td>d</table>", 40,
     "a | b | c\nd |   |"},
    {"NestedTableFlowsIntoItsCell",
     "<table><tr><td>x<table><tr><td>p</td><td>q</td></tr></table></td></tr></table>", 40,
     "x\np q"},
    {"WideCharactersTakeTwoColumns", "<p>日本語のテキストです</p>", 16, "日本語のテキスト\nです"},
    {"TableColumnsCountWideCharacters",
     "<table><tr><td>日本</td><td>x</td></tr><tr><td>ab</td><td>y</td></tr></table>", 40,
     "日本 | x\nab   | y"},
    {"EmptyDocument", "", 40, ""},
    {"OnlyMarkup", "<html><body><p></p><ul></ul></body></html>", 40, ""},
    {"TinyWidthStillLaysOut", "<p>words here</p>", 1, "words here"},
};

class HelpRenderCases : public ::testing::TestWithParam<RenderCase> {};

// Compares the complete text, so a blank line too many or blanks left at a line's end fail a case
// as surely as a wrong word.
TEST_P(HelpRenderCases, GivesTheExpectedText) {
    const RenderCase& c = GetParam();
    EXPECT_EQ(RenderText(c.html, c.width), c.text);
}

INSTANTIATE_TEST_SUITE_P(Help, HelpRenderCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A link broken over two lines is still one occurrence, but has a span for each line. The whole
// sentence does not fit in 16 columns: `go to the next` takes 14, and ` page` would make it 19.
TEST(HelpRenderLinks, SpansCoverTheLinkTextOnEveryLineItTakes) {
    const auto page = Render("<p>go <a href=\"b.htm\">to the next page</a> now</p>", 16);
    ASSERT_EQ(page.occurrences, 1);
    // Stops the test here if the count is wrong, since the spans are indexed below.
    ASSERT_EQ(page.spans.size(), 2u);
    // "go to the next" / "page now": the link starts at column 3 of line 0.
    EXPECT_EQ(page.spans[0].line, 0);
    EXPECT_EQ(page.spans[0].begin, 3);
    // The end is exclusive: `to the next` is 11 columns long, from 3 up to 14.
    EXPECT_EQ(page.spans[0].end, 14);
    EXPECT_EQ(page.spans[1].line, 1);
    EXPECT_EQ(page.spans[1].begin, 0);
    EXPECT_EQ(page.spans[1].end, 4);
    // Takes the number of an occurrence and gives the number of its link; both count from 0.
    EXPECT_EQ(page.LinkOf(0), 0);
}

// Wide characters count twice. The two before the link take 4 columns and the blank one more, so
// the link begins at 5; its own text takes 2 + 1 + 2 and ends at 10. Counting characters would
// give 3 and 6.
TEST(HelpRenderLinks, SpansAreInScreenColumns) {
    const auto page = Render("<p>日本 <a href=x>語 語</a> z</p>", 40);
    ASSERT_EQ(page.spans.size(), 1u);
    EXPECT_EQ(page.spans[0].begin, 5);
    EXPECT_EQ(page.spans[0].end, 10); // the blank between the wide characters takes one
}

// Occurrences are numbered without gaps while links keep their own numbers, so from the skipped
// link on the two differ: occurrence 1 is link 2, and occurrence 3 is link 4, inside the table.
TEST(HelpRenderLinks, EachPlaceOfALinkIsAnOccurrenceInTextOrder) {
    // Links 0 to 4; link 1 holds only a soft hyphen, which takes no room.
    const auto page = Render("<a href=a>one</a> <a href=c>&shy;</a> <a href=b>two</a> "
                             "<a href=a>one again</a><table><tr><td><a href=d>cell</a></table>",
                             40);
    ASSERT_EQ(page.occurrences, 4); // a link that shows nowhere is no place to land on
    EXPECT_EQ(page.LinkOf(0), 0);
    EXPECT_EQ(page.LinkOf(1), 2);
    EXPECT_EQ(page.LinkOf(2), 3);
    EXPECT_EQ(page.LinkOf(3), 4);
    EXPECT_EQ(page.FirstLineOf(3), 2);
    // One past the last occurrence gives -1 and not a link, although a link numbered 4 exists.
    EXPECT_EQ(page.LinkOf(4), -1);
}

// Each line keeps one style value per character of its text, at the same index. In `a b` index 0
// is plain and index 2 is the link. The values are bit flags, hence the tests with `&`.
TEST(HelpRenderLinks, LinkTextIsStyledAsALink) {
    const auto page = Render("<p>a <a href=x>b</a></p>", 40);
    ASSERT_EQ(page.lines.size(), 1u);
    const auto& styles = page.lines[0].styles;
    ASSERT_EQ(styles.size(), page.lines[0].text.size());
    EXPECT_FALSE(styles[0] & platform::hhctrl::kStyleLink);
    EXPECT_TRUE(styles[2] & platform::hhctrl::kStyleLink);
}

TEST(HelpRenderAnchors, NamesAndIdsLeadToTheirBlocks) {
    const auto page = Render("<p>intro</p><h2><a name=\"part\">Part</a></h2><p id=\"para\">x</p>"
                             "<a name=\"end\"></a><p>last</p>",
                             40);
    // intro, blank, Part, ----, blank, x, blank, last
    EXPECT_EQ(page.AnchorLine(U"part"), 2);
    EXPECT_EQ(page.AnchorLine(U"para"), 5);
    EXPECT_EQ(page.AnchorLine(U"end"), 7);
    EXPECT_EQ(page.AnchorLine(U"missing"), -1);
}

TEST(HelpRenderStyles, HeadingsAndStrongTextAreMarked) {
    using namespace platform::hhctrl;
    const auto page = Render("<h1>T</h1><p><b>B</b><code>C</code></p>", 40);
    ASSERT_EQ(page.lines.size(), 4u);
    EXPECT_TRUE(page.lines[0].styles[0] & kStyleHeading);
    EXPECT_TRUE(page.lines[3].styles[0] & kStyleStrong);
    EXPECT_TRUE(page.lines[3].styles[1] & kStyleCode);
}

} // namespace
