/*
 * Sets up a drawing folder and two support folders in temporary space and checks what ixedFindFile
 * makes of bare names, names with a folder part, full paths and result buffers of different sizes.
 * The fixture's Find turns one call into the path found or nullopt, which the tests compare with
 * the file they expect. The support path is shared by the whole process, so SetUp fills it anew
 * for a fixture test and TearDown empties the list again.
 */
#include "ixed.h"
#include "korvel_test/temp_folder.h"
#include "output_capture.h"
#include "zorn/drawing.h"
#include "zorn/support_path.h"

#include <gtest/gtest.h>

namespace {

using korvel::test::TempFolder;

// A drawing folder and two support folders, each with files of its own and some shared.
class FindFileTest : public testing::Test {
protected:
    void SetUp() override {
        // "everywhere" lies in the drawing folder and the first support folder, and "in-first" in
        // both support folders, so a search in the wrong order would return a different path.
        drawing.Write("in-drawing", "");
        drawing.Write("everywhere", "");
        first.Write("everywhere", "");
        first.Write("in-first", "");
        first.Write("sub/deeper", "");
        second.Write("in-second", "");
        second.Write("in-first", "");
        std::filesystem::create_directory(second / "a-folder");
        zorn::StartDrawing(drawing / "plan.dwg");
        zorn::SetSupportPath({first.path(), second.path()});
    }
    void TearDown() override { zorn::SetSupportPath({}); }

    // The path found, or nothing.
    std::optional<std::filesystem::path> Find(const std::wstring& name, int size = 1024) {
        // The '#' fill proves that the L'\0' checked after a failure was written by the call.
        std::vector<wchar_t> result(static_cast<std::size_t>(size) + 1, L'#');
        if (ixedFindFile(name.c_str(), result.data(), size) != IX_RTNORM) {
            EXPECT_EQ(result[0], L'\0') << "a failure leaves an empty result";
            return std::nullopt;
        }
        return std::filesystem::path(std::wstring(result.data()));
    }

    OutputCapture output;
    TempFolder drawing, first, second;
};

TEST_F(FindFileTest, SearchesTheDrawingFolderThenTheSupportPathInOrder) {
    EXPECT_EQ(Find(L"in-drawing"), drawing / "in-drawing");
    EXPECT_EQ(Find(L"everywhere"), drawing / "everywhere");
    EXPECT_EQ(Find(L"in-first"), first / "in-first");
    EXPECT_EQ(Find(L"in-second"), second / "in-second");
    EXPECT_EQ(Find(L"nowhere"), std::nullopt);
    EXPECT_EQ(Find(L"a-folder"), std::nullopt) << "folders are not files";
}

TEST_F(FindFileTest, NamesWithAFolderPartAreNotSearched) {
    // "sub/deeper" does exist under the first support folder, so nullopt here means the name was
    // refused, not that the file is absent.
    for (const wchar_t* name :
         {L"sub/deeper", L"sub\\deeper", L"../in-first", L"./in-first", L".", L"..", L""}) {
        EXPECT_EQ(Find(name), std::nullopt) << name;
    }
}

TEST_F(FindFileTest, AFullPathIsTakenAsItStands) {
    const auto path = (first / "sub/deeper").wstring();
    EXPECT_EQ(Find(path), first / "sub/deeper");
    EXPECT_EQ(Find((first / "missing").wstring()), std::nullopt);
}

TEST_F(FindFileTest, APathThatDoesNotFitIsNotCut) {
    // The size counts the terminator: a path of 20 characters needs 21, and with 20 the call fails
    // instead of returning a shortened path.
    const std::size_t length = (first / "in-first").wstring().size();
    EXPECT_EQ(Find(L"in-first", static_cast<int>(length) + 1), first / "in-first");
    EXPECT_EQ(Find(L"in-first", static_cast<int>(length)), std::nullopt);
    wchar_t result[8];
    EXPECT_EQ(ixedFindFile(L"in-first", result, 0), IX_RTERROR);
    EXPECT_EQ(ixedFindFile(L"in-first", nullptr, 8), IX_RTERROR);
    EXPECT_EQ(ixedFindFile(nullptr, result, 8), IX_RTERROR);
}

TEST(SupportPath, DefaultsToTheShippedFolder) {
    zorn::SetSupportPath({});
    ASSERT_EQ(zorn::SupportPath().size(), 1u);
    EXPECT_EQ(zorn::SupportPath()[0].filename(), "support");
    // Two entries go in and one absolute folder comes out, so empty and relative entries are not
    // kept as given.
    zorn::SetSupportPath({"", "relative"});
    ASSERT_EQ(zorn::SupportPath().size(), 1u);
    EXPECT_TRUE(zorn::SupportPath()[0].is_absolute());
    zorn::SetSupportPath({});
}

} // namespace
