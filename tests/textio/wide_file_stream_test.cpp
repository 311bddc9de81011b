/*
 * Drives WideFileStream through real files and checks both the stream state and the exact bytes
 * left on disk. Most tests open "f" through OpenIn, insert wide text, close and read the file
 * back. They fix when a failure becomes visible: at the insertion of a string, at a flush or only
 * at the close, depending on what is still buffered. Failures must show as state bits and not as
 * exceptions.
 */
#include "wide_path.h"

#include "platform/named_locale.h"
#include "platform/wide_file_stream.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <stdexcept>
#include <string>

namespace {

using korvel::test::TempFolder;

using platform::WideFileStream;

// A stream on `name` in `folder` with the locale of `codePage`.
void OpenIn(WideFileStream& stream, const TempFolder& folder, const char* locale,
            std::ios_base::openmode mode = std::ios_base::out) {
    stream.open(WidePath(folder, "f").c_str(), mode);
    // The locale is set before anything is inserted, so the first character is already converted
    // by it.
    stream.imbue(platform::NamedLocale(locale, std::locale::ctype));
}

TEST(WideFileStream, StopsAtTheRejectedCharacterWithoutThrowing) {
    TempFolder folder;
    WideFileStream stream;
    OpenIn(stream, folder, ".1252");
    stream << L"AB";
    EXPECT_TRUE(stream.good());
    // U+4E2D has no mapping in 1252, so its insertion sets badbit. After that "y" and "later" are
    // ignored, while the earlier "x" must still reach the file.
    stream << L"x" << L"\u4E2D" << L"y";
    EXPECT_TRUE(stream.bad());
    stream << L"later";
    EXPECT_NO_THROW(stream.flush());
    EXPECT_NO_THROW(stream.close());
    EXPECT_TRUE(stream.fail());
    EXPECT_EQ(folder.Read("f"), "ABx");
}

TEST(WideFileStream, StopsInsideAStringAndKeepsWhatCameBefore) {
    TempFolder folder;
    WideFileStream stream;
    OpenIn(stream, folder, ".1252");
    stream << L"line\nab\u4E2Dcd";
    EXPECT_TRUE(stream.bad());
    stream.close();
    EXPECT_EQ(folder.Read("f"), "line\r\nab");
}

// Unlike a string, a single character may wait in the buffer unconverted, so the state is checked
// only after the flush.
TEST(WideFileStream, LearnsOfARejectedSingleCharacterAtTheFlush) {
    TempFolder folder;
    WideFileStream stream;
    OpenIn(stream, folder, ".1252");
    stream << L"ok" << L'\u4E2D';
    stream.flush();
    EXPECT_TRUE(stream.bad());
    stream.close();
    EXPECT_EQ(folder.Read("f"), "ok");
}

TEST(WideFileStream, KeepsAGoodStateThroughAGoodClose) {
    TempFolder folder;
    WideFileStream stream;
    OpenIn(stream, folder, ".1252");
    // The width of 5 puts three blanks before "ab" and is then reset to 0, so the line feed gets
    // no padding.
    stream << std::setw(5) << L"ab" << L'\n' << L"caf\u00E9";
    stream.close();
    EXPECT_FALSE(stream.fail());
    EXPECT_FALSE(stream.is_open());
    EXPECT_EQ(folder.Read("f"), "   ab\r\ncaf\xE9");
    stream.close();
    EXPECT_TRUE(stream.fail()); // closing what is not open fails
}

TEST(WideFileStream, JoinsASurrogatePairSplitBetweenInsertions) {
    TempFolder folder;
    WideFileStream stream;
    OpenIn(stream, folder, ".65001");
    const wchar_t high[] = {0xD83D, 0};
    const wchar_t low[] = {0xDE00, 0};
    stream << high;
    // The flush meets a high half alone and must hold it back without failing, so that the low
    // half can complete U+1F600 as four bytes.
    stream.flush();
    stream << low;
    stream.close();
    EXPECT_FALSE(stream.fail());
    EXPECT_EQ(folder.Read("f"), "\xF0\x9F\x98\x80");
}

TEST(WideFileStream, RejectsAHalfLeftAtClose) {
    TempFolder folder;
    WideFileStream stream;
    OpenIn(stream, folder, ".65001");
    const wchar_t text[] = {L'a', 0xD83D, 0};
    stream << text;
    // The half is no error yet, since its mate could still be inserted; the close rules that out
    // and rejects it.
    EXPECT_TRUE(stream.good());
    stream.close();
    EXPECT_TRUE(stream.bad());
    EXPECT_EQ(folder.Read("f"), "a");
}

TEST(WideFileStream, ReportsAFailedWriteAtTheClose) {
    WideFileStream stream;
    // This Linux device opens normally but refuses writes for lack of space, so the error appears
    // when the buffer is written out.
    stream.open(L"/dev/full");
    ASSERT_TRUE(stream.is_open());
    stream << L"abc";
    EXPECT_TRUE(stream.good()); // still in the buffer
    EXPECT_NO_THROW(stream.close());
    EXPECT_TRUE(stream.bad());
    EXPECT_TRUE(stream.fail());
}

TEST(WideFileStream, FailsAnOpenOfAnOpenStreamAndLeavesItsFile) {
    TempFolder folder;
    WideFileStream stream;
    OpenIn(stream, folder, ".1252");
    stream << L"first";
    stream.open(WidePath(folder, "other").c_str());
    EXPECT_TRUE(stream.fail());
    // Without clearing the failbit of the refused open, the next insertion would do nothing. The
    // stream is still attached to its first file.
    stream.clear();
    stream << L"!";
    stream.close();
    EXPECT_EQ(folder.Read("f"), "first!");
    EXPECT_FALSE(std::filesystem::exists(folder / "other"));
}

struct ModeCase {
    std::ios_base::openmode mode;
    std::string after; // the file that held "old", after writing "new\n"
};

class OpenModes : public testing::TestWithParam<ModeCase> {};

TEST_P(OpenModes, FollowTheStandardTable) {
    TempFolder folder;
    folder.Write("f", "old");
    WideFileStream stream;
    OpenIn(stream, folder, ".1252", GetParam().mode);
    ASSERT_TRUE(stream.is_open());
    stream << L"new\n";
    stream.close();
    EXPECT_FALSE(stream.fail());
    EXPECT_EQ(folder.Read("f"), GetParam().after);
}

// Opening with out and in keeps the old content but starts at the front: the five bytes of
// "new\r\n" cover the three of "old", so nothing of it shows. Adding ate starts at the end
// instead. Only the binary row keeps the line feed single.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenModes,
    testing::Values(ModeCase{std::ios_base::out, "new\r\n"},
                    ModeCase{std::ios_base::out | std::ios_base::trunc, "new\r\n"},
                    ModeCase{std::ios_base::out | std::ios_base::binary, "new\n"},
                    ModeCase{std::ios_base::app, "oldnew\r\n"},
                    ModeCase{std::ios_base::out | std::ios_base::in, "new\r\n"},
                    ModeCase{std::ios_base::out | std::ios_base::in | std::ios_base::ate,
                             "oldnew\r\n"}));

TEST(WideFileStream, RefusesAnOpenModeTheStandardLacks) {
    TempFolder folder;
    WideFileStream stream;
    stream.open(WidePath(folder, "f").c_str(), std::ios_base::trunc | std::ios_base::app);
    EXPECT_TRUE(stream.fail());
    EXPECT_FALSE(std::filesystem::exists(folder / "f"));
    // Cleared so that the next check cannot pass on the bit left by the first refusal.
    stream.clear();
    stream.open(WidePath(folder, "f").c_str(), std::ios_base::out, 0x77);
    EXPECT_TRUE(stream.fail());
}

TEST(WideFileStream, DestructorWritesWhatIsPending) {
    TempFolder folder;
    {
        WideFileStream stream;
        OpenIn(stream, folder, ".1252");
        stream << L"pending";
    }
    EXPECT_EQ(folder.Read("f"), "pending");
}

// A code conversion that fails by throwing, as a caller's own facet might.
class ThrowingCodecvt : public std::codecvt<wchar_t, char, std::mbstate_t> {
protected:
    // The public out forwards to this virtual function, so the exception rises in the middle of
    // the stream's own writing.
    result do_out(state_type&, const intern_type*, const intern_type*, const intern_type*&,
                  extern_type*, extern_type*, extern_type*&) const override {
        throw std::runtime_error("conversion");
    }
};

TEST(WideFileStream, SurvivesAFacetThatThrows) {
    TempFolder folder;
    WideFileStream stream;
    stream.open(WidePath(folder, "f").c_str());
    // The locale takes ownership of the facet and deletes it with the last locale that uses it.
    stream.imbue(std::locale(std::locale::classic(), new ThrowingCodecvt));
    EXPECT_NO_THROW(stream << L"text");
    EXPECT_TRUE(stream.bad());
    stream.clear();
    stream.put(L'x');
    // The pending character makes the conversion throw again during the close, which must still
    // release the file and report the failure through badbit.
    EXPECT_NO_THROW(stream.close());
    EXPECT_TRUE(stream.bad());
    EXPECT_FALSE(stream.is_open());
}

} // namespace
