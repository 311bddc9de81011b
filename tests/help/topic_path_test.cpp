/*
 * Checks how topic names are brought to one form and how a link on a page is resolved.
 * NormalizeTopic gives an absolute path without query or fragment. ResolveLink sorts a link into
 * topic, fragment, external or none, and works from the page the link stands on.
 */
#include "topic_path.h"

#include <gtest/gtest.h>

namespace {

using platform::hhctrl::LinkTarget;
using platform::hhctrl::NormalizeTopic;
using platform::hhctrl::ResolveLink;

TEST(HelpNormalizeTopic, GivesAbsoluteNamesWithForwardSlashes) {
    EXPECT_EQ(NormalizeTopic("/html/korvel.htm"), "/html/korvel.htm");
    EXPECT_EQ(NormalizeTopic("html\\korvel.htm"), "/html/korvel.htm");
    // The `.` goes, `..` takes `a` away with it, and the fragment is cut off.
    EXPECT_EQ(NormalizeTopic("/html/./a/../korvel.htm#part"), "/html/korvel.htm");
    // A `..` at the root has nothing to take away and is dropped, so a name cannot climb above the
    // root.
    EXPECT_EQ(NormalizeTopic("/../../etc/passwd"), "/etc/passwd");
    EXPECT_EQ(NormalizeTopic("//html//x.htm?q=1"), "/html/x.htm");
    EXPECT_EQ(NormalizeTopic(""), "/");
}

// A link, the page it stands on, and the three parts of the target expected. Parts that do not
// apply to a kind are empty: a fragment link names no topic.
struct LinkCase {
    const char* current;
    std::u32string_view href;
    LinkTarget::Kind kind;
    const char* topic;
    std::u32string_view fragment;
};

// Relative links start from the folder of the current page, not from the page: `../index.htm` on
// `/html/korvel.htm` is `/index.htm`. Blanks around a link are trimmed and `%20` is decoded. A
// scheme makes a link external, but a colon with nothing before it is part of a file name.
const LinkCase kLinks[] = {
    {"/html/korvel.htm", U"mask.htm", LinkTarget::Kind::Topic, "/html/mask.htm", U""},
    {"/html/korvel.htm", U" mask.htm#wild ", LinkTarget::Kind::Topic, "/html/mask.htm", U"wild"},
    {"/html/korvel.htm", U"../index.htm", LinkTarget::Kind::Topic, "/index.htm", U""},
    {"/html/korvel.htm", U"/other/x.htm", LinkTarget::Kind::Topic, "/other/x.htm", U""},
    {"/html/korvel.htm", U"sub/a%20b.htm?x", LinkTarget::Kind::Topic, "/html/sub/a b.htm", U""},
    {"/html/korvel.htm", U"#okcancel", LinkTarget::Kind::Fragment, "", U"okcancel"},
    {"/html/korvel.htm", U"#a%20b", LinkTarget::Kind::Fragment, "", U"a b"},
    {"/html/korvel.htm", U"http://example.com/", LinkTarget::Kind::External, "", U""},
    {"/html/korvel.htm", U"mailto:someone@example.com", LinkTarget::Kind::External, "", U""},
    {"/html/korvel.htm", U"ms-its:other.chm::/a.htm", LinkTarget::Kind::External, "", U""},
    {"/html/korvel.htm", U"javascript:void(0)", LinkTarget::Kind::External, "", U""},
    {"/html/korvel.htm", U"file:///etc/passwd", LinkTarget::Kind::External, "", U""},
    {"/html/korvel.htm", U"", LinkTarget::Kind::None, "", U""},
    {"/html/korvel.htm", U"#", LinkTarget::Kind::None, "", U""},
    {"/korvel.htm", U":colon.htm", LinkTarget::Kind::Topic, "/:colon.htm", U""},
};

TEST(HelpResolveLink, ByTheTable) {
    for (const auto& c : kLinks) {
        // The case's index comes from its address, which works only because `c` is a reference
        // into the array; a copy would give a meaningless number.
        SCOPED_TRACE(std::string(c.current) + " + link " + std::to_string(&c - kLinks));
        const LinkTarget target = ResolveLink(c.current, c.href);
        EXPECT_EQ(target.kind, c.kind);
        EXPECT_EQ(target.topic, c.topic);
        EXPECT_EQ(target.fragment, c.fragment);
    }
}

} // namespace
