/*
 * Opens help archives from disk and reads topics out of them, both from the shipped help file and
 * from missing, empty, foreign, cut and damaged ones. SetUp reads the shipped bytes into shipped_,
 * and the tests cut or patch copies of them in the scratch folder, so the shipped file stays as
 * built. The spoilt copies go through ExpectNothingFrom, which accepts either a null archive or an
 * archive whose topic is missing.
 */
#include "chm_archive.h"
#include "help_file_fixture.h"

#include <gtest/gtest.h>

namespace {

using help_test::ReadBytes;
using help_test::ShippedHelpFile;
using platform::hhctrl::ChmArchive;

constexpr const char* kTopic = "/html/korvel.htm";

class HelpChmArchive : public help_test::ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        shipped_ = ReadBytes(ShippedHelpFile());
        // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
        // or tiny shipped_.
        ASSERT_GT(shipped_.size(), 1000u) << "vexa.chm not built: " << ShippedHelpFile();
    }
    // Nothing comes of the file: it is refused at once, or it has no readable topic.
    void ExpectNothingFrom(const std::filesystem::path& path) const {
        const auto archive = ChmArchive::Open(path.string());
        if (archive != nullptr) {
            EXPECT_FALSE(archive->ReadTopic(kTopic).has_value()) << path;
        }
    }
    std::string shipped_;
};

TEST_F(HelpChmArchive, ReadsTopicsOfTheShippedFileInAnyCase) {
    const auto archive = ChmArchive::Open(ShippedHelpFile().string());
    ASSERT_NE(archive, nullptr);
    const auto page = archive->ReadTopic(kTopic);
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->find("<h1>System Variable Browser</h1>"), std::string::npos);
    // Both sides are optionals and page is known to hold text, so a miss under the other spelling
    // fails here too.
    EXPECT_EQ(archive->ReadTopic("/HTML/KORVEL.HTM"), page);
    EXPECT_EQ(archive->ReadTopic("html\\korvel.htm"), page);
}

TEST_F(HelpChmArchive, MissingTopicsAndFoldersGiveNothing) {
    const auto archive = ChmArchive::Open(ShippedHelpFile().string());
    ASSERT_NE(archive, nullptr);
    EXPECT_FALSE(archive->ReadTopic("/html/nosuch.htm").has_value());
    EXPECT_FALSE(archive->ReadTopic("/html/").has_value());
    EXPECT_FALSE(archive->ReadTopic("/").has_value());
    EXPECT_FALSE(archive->ReadTopic("/" + std::string(600, 'x')).has_value());
}

TEST_F(HelpChmArchive, MissingFileOrFolderIsRefused) {
    EXPECT_EQ(ChmArchive::Open((Folder() / "none.chm").string()), nullptr);
    EXPECT_EQ(ChmArchive::Open(Folder().string()), nullptr);
    EXPECT_EQ(ChmArchive::Open(""), nullptr);
}

TEST_F(HelpChmArchive, EmptyFileGivesNothing) {
    ExpectNothingFrom(Write("empty.chm", ""));
}

TEST_F(HelpChmArchive, FileThatIsNoHelpFileGivesNothing) {
    ExpectNothingFrom(Write("text.chm", "<html><body>not compiled</body></html>\n"));
    // The right four letters at the start, then 200 bytes of 0xFF where the header's fields would
    // be.
    ExpectNothingFrom(Write("header.chm", "ITSF" + std::string(200, '\xFF')));
}

TEST_F(HelpChmArchive, TruncatedFileGivesNothing) {
    for (const double part : {0.001, 0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99}) {
        // The cast rounds down, and SetUp guarantees more than 1000 bytes, so even the part 0.001
        // keeps something: 1001 bytes give a cut of 1.
        const auto size = static_cast<std::size_t>(static_cast<double>(shipped_.size()) * part);
        ExpectNothingFrom(Write("cut" + std::to_string(size) + ".chm", shipped_.substr(0, size)));
    }
    ExpectNothingFrom(Write("short.chm", shipped_.substr(0, shipped_.size() - 1)));
}

TEST_F(HelpChmArchive, DamagedCompressionSettingsGiveNothingAndNoCrash) {
    // chmlib crashes on these in its own process: a version of the compression's control
    // data that it does not know leaves it without a decoder.
    const std::size_t control = shipped_.find("LZXC");
    ASSERT_NE(control, std::string::npos);
    std::string damaged = shipped_;
    // The letters take control to control + 3, so this is the second byte after them. One byte is
    // exchanged for another, so the length and all offsets stay the same.
    damaged[control + 5] = '\x9B';
    ExpectNothingFrom(Write("damaged.chm", damaged));
    const auto archive = ChmArchive::Open(ShippedHelpFile().string());
    EXPECT_TRUE(archive->ReadTopic(kTopic).has_value()); // and the next read works
}

} // namespace
