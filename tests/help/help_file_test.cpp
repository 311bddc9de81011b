/*
 * Opens the built help archive for each test and checks its pages as a reader meets them. A
 * topic's bytes are decoded, built into a document with its links, and laid out as text lines,
 * which the tests then search. One test walks the links from the main topic and compares the pages
 * it reaches with the page sources on disk, so archive, links and sources have to agree.
 */
#include "chm_archive.h"
#include "document_builder.h"
#include "help_file_fixture.h"
#include "text_encoding.h"
#include "text_layout.h"
#include "topic_path.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace platform::hhctrl;

class HelpShippedFile : public ::testing::Test {
protected:
    // The fatal assertion keeps the test body from running when the archive does not open, so
    // Document() can use archive_ without a check.
    void SetUp() override {
        archive_ = ChmArchive::Open(help_test::ShippedHelpFile().string());
        ASSERT_NE(archive_, nullptr) << help_test::ShippedHelpFile();
    }
    HelpDocument Document(const std::string& topic) const {
        const auto bytes = archive_->ReadTopic(topic);
        // An ASSERT needs a function that returns void, so a missing topic is only recorded as a
        // failure here and the test goes on with an empty page.
        EXPECT_TRUE(bytes.has_value()) << topic;
        return BuildDocument(DecodePageBytes(bytes.value_or("")));
    }
    std::unique_ptr<ChmArchive> archive_;
};

std::vector<std::string> Lines(const RenderedPage& page) {
    std::vector<std::string> lines;
    for (const auto& line : page.lines) {
        lines.push_back(ToUtf8(line.text));
    }
    return lines;
}

// A heading is a whole line equal to the text with a rule directly below it, as long as the text:
// "Contents" needs eight '-'. The length is counted in bytes, which equals the columns only for
// ASCII headings.
bool HasHeading(const std::vector<std::string>& lines, const std::string& text, char rule) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == text && lines[i + 1] == std::string(text.size(), rule)) {
            return true;
        }
    }
    return false;
}

TEST_F(HelpShippedFile, KorvelTopicRendersWithItsHeadingsAndLinks) {
    const HelpDocument document = Document("/html/korvel.htm");
    EXPECT_EQ(document.title, U"System Variable Browser");
    const RenderedPage page = LayoutDocument(document, 80);
    const auto lines = Lines(page);
    EXPECT_TRUE(HasHeading(lines, "System Variable Browser", '='));
    for (const char* heading :
         {"Contents", "What the dialog shows", "OK and Cancel", "The catalogue"}) {
        EXPECT_TRUE(HasHeading(lines, heading, '-')) << heading;
    }
    // Every page of the help is one link away, and every link shows on the page.
    std::set<std::string> targets;
    // Goes by the links as laid out on the page, not by the document's list; LinkOf turns an
    // occurrence into its index in that list.
    for (int o = 0; o < page.occurrences; ++o) {
        const LinkTarget target = ResolveLink(
            "/html/korvel.htm", document.links[static_cast<std::size_t>(page.LinkOf(o))]);
        // Links within the topic itself have no other page to name and are left out of the set.
        if (target.kind == LinkTarget::Kind::Topic) {
            targets.insert(target.topic);
        }
    }
    EXPECT_EQ(targets,
              (std::set<std::string>{"/html/mask.htm", "/html/editing.htm", "/html/selecting.htm",
                                     "/html/saveload.htm", "/html/formats.htm", "/html/restore.htm",
                                     "/html/viewer.htm"}));
    EXPECT_GE(page.AnchorLine(U"okcancel"), 0);
}

TEST_F(HelpShippedFile, EveryLinkLeadsToAPageAndPlaceOfTheFile) {
    std::set<std::string> seen{"/html/korvel.htm"};
    std::vector<std::string> pending{"/html/korvel.htm"};
    // A page enters `seen` when it is queued, not when it is read, so pages that link to each
    // other are read once and the loop ends.
    while (!pending.empty()) {
        const std::string topic = pending.back();
        pending.pop_back();
        const HelpDocument document = Document(topic);
        for (const auto& href : document.links) {
            const LinkTarget target = ResolveLink(topic, href);
            SCOPED_TRACE(topic + " -> " + ToUtf8(href));
            ASSERT_TRUE(target.kind == LinkTarget::Kind::Topic ||
                        target.kind == LinkTarget::Kind::Fragment);
            // A fragment link names no topic, so its anchor is looked for on the page being read.
            const std::string page = target.kind == LinkTarget::Kind::Topic ? target.topic : topic;
            if (!target.fragment.empty()) {
                EXPECT_GE(LayoutDocument(Document(page), 80).AnchorLine(target.fragment), 0);
            }
            if (seen.insert(page).second) {
                pending.push_back(page);
            }
        }
    }
    // And every page written for the help is part of the file and reached.
    std::set<std::string> sources;
    for (const auto& entry : std::filesystem::directory_iterator(help_test::HelpPageSources())) {
        if (entry.path().extension() == ".htm") {
            sources.insert("/html/" + entry.path().filename().string());
        }
    }
    // Equality works both ways: a page that no link reaches fails, and so does a link to a page
    // without a source.
    EXPECT_EQ(seen, sources);
}

TEST_F(HelpShippedFile, EditingTopicQuotesTheMessagesThatTheDialogShows) {
    // The words a user reads in the message line are the ones to look up here.
    const auto lines = Lines(LayoutDocument(Document("/html/editing.htm"), 100));
    // Looks within one laid-out line at a time, so a message is found only if the layout does not
    // break it across two lines.
    const auto shows = [&lines](const std::string& text) {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    for (const char* message : {"The variable is read-only.", "The value must not be zero.",
                                "The value is out of range.", "The value was not accepted."}) {
        EXPECT_TRUE(shows(message)) << message;
    }
    // A whole number with a decimal point is refused, not cut.
    EXPECT_TRUE(shows("a whole number, without a decimal point"));
    EXPECT_FALSE(shows("are dropped"));
}

} // namespace
