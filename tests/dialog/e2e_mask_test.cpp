// The mask: every change rebuilds the list from the catalogue with the names that match.
#include "browser_fixture.h"

namespace dialogtest {
namespace {

// The names are deliberately not in alphabetical order, so the expected lists also show that
// matches keep the catalogue's order. *MODE picks entries 0 and 2, lu* picks entries 1 and 4.
class Mask : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        UseCatalogue(Entry("ORTHOMODE", "Switch") + Entry("LUPREC", "Integer", "Drawing", "4") +
                     Entry("SNAPMODE", "Switch") + Entry("POLARANG", "Real", "Registry") +
                     Entry("LUNITS", "Integer", "Drawing", "2"));
    }
    // The dump after typing the mask, key by key, into the mask edit.
    Dump After(const std::string& actions) {
        const Output output = Run("KORVEL\n" + actions + "dump\nkey Escape\n");
        // The message after << is evaluated only when the expectation fails, so front() is never
        // called on an empty list of errors.
        EXPECT_TRUE(output.errors.empty()) << output.errors.front();
        return LastDump(output);
    }
};

using Names = std::vector<std::string>;

// One mask with the names it should list, in order, and the caption the Save button should then
// carry. The field what becomes part of the test's name, so it must be unique and hold only
// letters and digits.
struct MaskCase {
    const char* what;
    const char* mask;
    Names listed;
    const char* caption;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const MaskCase& c, std::ostream* out) {
    *out << c.what;
}

class EachMask : public Mask, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(EachMask, ListsTheMatchingNamesWithTheFirstShown) {
    const MaskCase& c = GetParam();
    const Dump dump = After(std::string("type ") + c.mask + "\n");
    EXPECT_EQ(dump.Items(kList), c.listed);
    // The caption reads "Save filtered..." only when the list is shortened but not empty. A mask
    // that matches every name and one that matches none both give "Save all...".
    EXPECT_EQ(dump.Text(kSave), c.caption);
    EXPECT_EQ(dump.Focus(), kMask);
    // Rebuilding the list must not alter what was typed, even for characters outside the code
    // page.
    EXPECT_EQ(dump.Text(kMask), c.mask);
    // An empty list has no first row to be selected, so these checks apply only when something
    // matched.
    if (!c.listed.empty()) {
        EXPECT_EQ(dump.Selected(kList), std::vector<int>{0});
        EXPECT_EQ(dump.Caret(kList), 0);
        EXPECT_EQ(dump.Top(kList), 0);
    }
}

// Matching ignores case, a comma separates alternatives and a leading ~ negates. For example,
// "orth*,lunits" takes ORTHOMODE by its prefix and LUNITS as a whole name, while "~*MODE" leaves
// the three names that do not end in MODE.
INSTANTIATE_TEST_SUITE_P(
    Masks, EachMask,
    ::testing::Values(
        MaskCase{"Some", "*MODE", {"ORTHOMODE", "SNAPMODE"}, "Save filtered..."},
        MaskCase{"AnyCase", "lu*", {"LUPREC", "LUNITS"}, "Save filtered..."},
        MaskCase{"One", "polarang", {"POLARANG"}, "Save filtered..."},
        MaskCase{
            "Every", "*", {"ORTHOMODE", "LUPREC", "SNAPMODE", "POLARANG", "LUNITS"}, "Save all..."},
        MaskCase{"Alternatives", "orth*,lunits", {"ORTHOMODE", "LUNITS"}, "Save filtered..."},
        MaskCase{"Negated", "~*MODE", {"LUPREC", "POLARANG", "LUNITS"}, "Save filtered..."},
        MaskCase{"NoMatch", "x*", {}, "Save all..."},
        MaskCase{"NoSense", "[[[~`", {}, "Save all..."},
        MaskCase{"OutsideTheCodePage", "\xe6\x97\xa5*\xf0\x9f\x98\x80", {}, "Save all..."}),
    [](const auto& info) { return std::string(info.param.what); });

// This catalogue replaces the fixture's; otherwise SNAPMODE would be listed as well.
TEST_F(Mask, ANameMatchesOnlyByItsName) {
    // The catalogue texts and descriptions hold "MODE" as well; only names count.
    UseCatalogue(Entry("LUPREC", "Integer", "Drawing", "MODE", "MODE") +
                 Entry("ORTHOMODE", "Switch"));
    EXPECT_EQ(After("type *MODE*\n").Items(kList), Names{"ORTHOMODE"});
}

// Text typed by successive commands adds up, so the mask ends as "pox", which is no variable's
// name. The panel must then be blank and the new value locked, since no variable is left for an
// edit to apply to.
TEST_F(Mask, NoMatchLeavesNothingToEdit) {
    const Dump dump = After("type po\ntype x\n");
    EXPECT_TRUE(dump.Items(kList).empty());
    for (const int id :
         {kType, kStorage, kCatalogueValue, kCurrentValue, kNewValue, kDescription}) {
        EXPECT_EQ(dump.Text(id), "") << id;
    }
    EXPECT_FALSE(dump.Enabled(kNewValue));
    EXPECT_EQ(dump.Text(kSave), "Save all...");
    EXPECT_EQ(dump.Focus(), kMask);
}

// The mask luprec leaves one row, which is selected, so the new value belongs to LUPREC. Home and
// Shift+End select the old value so that 6 replaces it instead of being added to it. The x then
// hides the variable before Enter accepts the dialog, and SETVAR reads back what was stored.
TEST_F(Mask, AValueTypedBeforeTheMaskHidItsVariableIsKept) {
    const Output output = Run("KORVEL\ntype luprec\n" + Click(kNewValue) +
                              "key Home\nkey Shift+End\n"
                              "type 6\n" +
                              Click(kMask) + "type x\ndump\nkey Enter\nSETVAR LUPREC\n");
    EXPECT_TRUE(output.beeps.empty());
    // The locked edit proves that LUPREC was hidden when Enter was pressed, so the 6 must have
    // been held since before the mask changed.
    EXPECT_FALSE(LastDump(output).Enabled(kNewValue));
    EXPECT_EQ(ShownValues(output, {"LUPREC"}), std::vector<std::string>{"6"});
}

// Row 1 is selected under the mask first, so a stale selection would show. In the full list row 1
// is LUPREC, an Integer, while the expected type Switch belongs to ORTHOMODE in row 0.
TEST_F(Mask, ClearingItListsEverythingWithTheFirstSelected) {
    const Dump dump = After("type *MODE\n" + Select(kList, {1}) + Click(kMask) +
                            "key Home\nkey Shift+End\nkey Delete\n");
    EXPECT_EQ(dump.Items(kList).size(), 5u);
    EXPECT_EQ(dump.Selected(kList), std::vector<int>{0});
    EXPECT_EQ(dump.Text(kType), "Switch");
    EXPECT_EQ(dump.Text(kSave), "Save all...");
}

// No name ends in x, so nothing can match. A matcher that backtracked over every way of sharing a
// name among 5000 stars would take far too long to finish.
TEST_F(Mask, AVeryLongMaskListsNothingAndBreaksNothing) {
    const Dump dump = After("type " + std::string(5000, '*') + "x\n");
    EXPECT_TRUE(dump.Items(kList).empty());
    EXPECT_EQ(dump.Focus(), kMask);
}

// Long masks that decide by the names' length alone: a set that never closes lists nothing,
// a negated long mask lists every name, and alternatives after a long one still count.
TEST_F(Mask, LongMasksListWhatTheirShortAlternativesMatch) {
    // The set has 150 members and no closing bracket. The other mask needs exactly 100 characters,
    // while the longest name here has 9, so neither can match. In the fourth case lu* does not
    // remove LUPREC and LUNITS, which shows that ~ negates only its own alternative and not the
    // whole mask.
    const std::string set = "[" + std::string(150, 'a');
    const std::string any(100, '?');
    const struct {
        std::string mask;
        Names listed;
    } cases[] = {
        {set, {}},
        {"~" + set, {"ORTHOMODE", "LUPREC", "SNAPMODE", "POLARANG", "LUNITS"}},
        {any + ",*MODE", {"ORTHOMODE", "SNAPMODE"}},
        {"~" + any + ",lu*", {"ORTHOMODE", "LUPREC", "SNAPMODE", "POLARANG", "LUNITS"}},
        {set + ",polarang", {"POLARANG"}},
    };
    for (const auto& c : cases) {
        const Dump dump = After("type " + c.mask + "\n");
        // Only the first 12 characters of the mask go into a failure message, to keep it readable.
        EXPECT_EQ(dump.Items(kList), c.listed) << c.mask.substr(0, 12);
        EXPECT_EQ(dump.Text(kMask), c.mask) << c.mask.substr(0, 12);
        EXPECT_EQ(dump.Focus(), kMask);
    }
}

TEST_F(Mask, AfterEachKeyTheListFollowsAndTheFocusStaysInTheMask) {
    // The mask goes from L to LU* and, after Backspace, to LU. The list fills and empties again,
    // so it has to be rebuilt on deletion as well as on typing.
    const Output output = Run("KORVEL\ntype L\ndump\ntype U*\ndump\nkey Backspace\ndump\n");
    // Without a wildcard a mask is a whole name.
    const std::vector<Names> listed = {{}, {"LUPREC", "LUNITS"}, {}};
    ASSERT_EQ(output.dumps.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(output.dumps[i].Items(kList), listed[i]) << i;
        EXPECT_EQ(output.dumps[i].Focus(), kMask) << i;
    }
}

} // namespace
} // namespace dialogtest
