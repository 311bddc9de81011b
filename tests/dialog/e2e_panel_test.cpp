// The details panel: what it shows for each kind of variable, and for none or several.
#include "browser_fixture.h"

namespace dialogtest {
namespace {

// One variable with the state it is shown in. For a case that is not editable, newValue holds the
// notice expected in the locked edit, or the same text as the current value.
struct PanelCase {
    const char* what;
    std::string entry;    // the catalogue's only entry
    std::string settings; // command lines run before the browser opens
    std::string current;
    std::string newValue;
    bool editable;
};
void PrintTo(const PanelCase& c, std::ostream* out) {
    *out << c.what;
}

class EachVariable : public BrowserTest, public ::testing::WithParamInterface<PanelCase> {};

// Decimal lengths with two places unless a case says otherwise.
const std::string kUnits = "(setvar \"LUNITS\" 2)\n(setvar \"LUPREC\" 2)\n";

TEST_P(EachVariable, ShowsItsValueAndWhetherItMayChange) {
    const PanelCase& c = GetParam();
    UseCatalogue(c.entry);
    // The case's settings run after kUnits, so they override it. Vector3D sets LUPREC to 1 and
    // therefore expects "1.0, 0.0, 0.0" where two places would be the default.
    const Output output = Run(kUnits + c.settings + "KORVEL\ndump\nkey Escape\n");
    const Dump dump = LastDump(output);
    EXPECT_EQ(dump.Text(kCurrentValue), c.current);
    EXPECT_EQ(dump.Text(kNewValue), c.newValue);
    EXPECT_EQ(dump.Enabled(kNewValue), c.editable);
    // Showing a value must not raise a message, not even for a variable that is read-only or
    // unknown.
    EXPECT_EQ(dump.Text(kMessage), "");
    EXPECT_EQ(dump.Focus(), kMask);
}

// Angles are stored in radians and shown as whole degrees, cut off and not rounded: 1.5 is about
// 85.94 degrees and shows 85, and 12.5 degrees shows 12. The 13-degree case limits this, since a
// value a hair below a whole degree must still count as that degree. ReadOnly has "4" in the
// catalogue but expects 2, because the current value comes from the program, where kUnits set it.
// An unknown name shows an empty string or -1, depending on its type.
INSTANTIATE_TEST_SUITE_P(
    Types, EachVariable,
    ::testing::Values(
        PanelCase{"Point2D", Entry("SNAPUNIT", "2D point"), "", "10.00, 10.00", "10.00, 10.00",
                  true},
        PanelCase{"Point3D", Entry("UCSORG", "3D point"), "", "0.00, 0.00, 0.00",
                  "0.00, 0.00, 0.00", true},
        PanelCase{"Vector3D", Entry("UCSXDIR", "3D vector"), "(setvar \"LUPREC\" 1)\n",
                  "1.0, 0.0, 0.0", "1.0, 0.0, 0.0", true},
        PanelCase{"RealByLuprec", Entry("POLARANG", "Real"), "", "1.57", "1.57", true},
        PanelCase{"RealScientific", Entry("POLARANG", "Real"), "(setvar \"LUNITS\" 1)\n",
                  "1.57E+00", "1.57E+00", true},
        PanelCase{"SwitchOff", Entry("ORTHOMODE", "Switch"), "", "Off", "Off", true},
        PanelCase{"SwitchOn", Entry("ORTHOMODE", "Switch"), "(setvar \"ORTHOMODE\" 1)\n", "On",
                  "On", true},
        PanelCase{"Integer", Entry("LUPREC", "Integer"), "", "2", "2", true},
        PanelCase{"Enum", Entry("DRAGMODE", "Enum"), "", "2", "2", true},
        PanelCase{"AxisAngleWholeDegrees", Entry("UCSAXISANG", "Integer"),
                  "(setvar \"UCSAXISANG\" 0.7853981633974483)\n", "45", "45", true},
        PanelCase{"AxisAngleTruncated", Entry("UCSAXISANG", "Integer"),
                  "(setvar \"UCSAXISANG\" 1.5)\n", "85", "85", true},
        // 13 degrees as the browser sets it lies a hair below 13 when turned back.
        PanelCase{"AxisAngleWholeDegreesInRadians", Entry("UCSAXISANG", "Integer"),
                  "(setvar \"UCSAXISANG\" 0.22689280275926282)\n", "13", "13", true},
        PanelCase{"AxisAngleHalfDegree", Entry("UCSAXISANG", "Integer"),
                  "(setvar \"UCSAXISANG\" 0.2181661564992912)\n", "12", "12", true},
        PanelCase{"ReInit", Entry("RE-INIT", "Integer", "Not Saved"), "", "(no stored value)",
                  "(no stored value)", false},
        PanelCase{"ReInitReadOnly", "#RE-INIT|Short|Not Saved|\"0\"\n\n", "", "(no stored value)",
                  "(read-only)", false},
        PanelCase{"ReadOnly", "#LUPREC|Integer|Drawing|\"4\"\n\n", "", "2", "(read-only)", false},
        PanelCase{"String", Entry("UCSBASE", "String"), "", "World", "World", true},
        PanelCase{"EmptyString", Entry("PROJECTNAME", "String"), "", "", "", true},
        PanelCase{"UnknownString", Entry("NOSUCHVAR", "String"), "", "", "", true},
        PanelCase{"UnknownInteger", Entry("NOSUCHVAR", "Integer"), "", "-1", "-1", true}),
    [](const auto& info) { return std::string(info.param.what); });

// Three entries that differ in type, storage or catalogue value, so a panel that shows the wrong
// row can be told apart. The doubled backslashes put a literal backslash and letter into the
// description, as a catalogue file would hold them.
class Panel : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        UseCatalogue(Entry("ORTHOMODE", "Switch", "Drawing", "0 or 1", "On\\nOff\\tboth\\x") +
                     Entry("SNAPMODE", "Switch", "Drawing (viewport specific)", "0") +
                     Entry("MEASUREINIT", "Enum", "Registry", "1"));
    }
};

// The escape for a new line becomes a carriage return and line feed, which a Windows edit control
// needs to break a line, and the one for a tab becomes a tab. An unknown escape such as \x stays
// as it is, backslash included.
TEST_F(Panel, ShowsTheCatalogueTextsWithTheDescriptionsEscapesTurned) {
    const Dump dump = LastDump(Run("KORVEL\ndump\n"));
    EXPECT_EQ(dump.Text(kType), "Switch");
    EXPECT_EQ(dump.Text(kStorage), "Drawing");
    EXPECT_EQ(dump.Text(kCatalogueValue), "0 or 1");
    EXPECT_EQ(dump.Text(kDescription), "On\r\nOff\tboth\\x");
}

// Row 2 is chosen before row 1, so neither dump can pass by showing the row selected at the start,
// and the second must replace the first one's details.
TEST_F(Panel, FollowsTheSelection) {
    const Output output =
        Run("KORVEL\n" + Select(kList, {2}) + "dump\n" + Select(kList, {1}) + "dump\n");
    ASSERT_EQ(output.dumps.size(), 2u);
    EXPECT_EQ(output.dumps[0].Text(kType), "Enum");
    EXPECT_EQ(output.dumps[0].Text(kStorage), "Registry");
    EXPECT_EQ(output.dumps[0].Text(kCurrentValue), "1");
    EXPECT_EQ(output.dumps[1].Text(kStorage), "Drawing (viewport specific)");
    // Selecting a single row moves the focus to the list but leaves the Save caption alone.
    for (const Dump& dump : output.dumps) {
        EXPECT_EQ(dump.Focus(), kList);
        EXPECT_EQ(dump.Text(kSave), "Save all...");
    }
}

// Select without rows clears the selection, and {0, 2} picks two rows that are not adjacent. Each
// selection gets its own run, so nothing carries over from one to the other.
TEST_F(Panel, NoneOrSeveralSelectedLeaveItEmpty) {
    for (const std::string& selection : {Select(kList), Select(kList, {0, 2})}) {
        const Dump dump = LastDump(Run("KORVEL\n" + selection + "dump\n"));
        for (const int id :
             {kNewValue, kCurrentValue, kCatalogueValue, kStorage, kType, kDescription, kMessage}) {
            EXPECT_EQ(dump.Text(id), "") << selection << id;
        }
        EXPECT_FALSE(dump.Enabled(kNewValue)) << selection;
        // No row and several rows both count as a selection of the user's own, unlike the single
        // row in FollowsTheSelection.
        EXPECT_EQ(dump.Text(kSave), "Save selected...") << selection;
    }
}

// *MODE drops MEASUREINIT and leaves two rows. Selecting one of them must not turn the caption
// back to "Save all...", since the list is still shortened.
TEST_F(Panel, AShortenedListSaysSoOnTheSaveButton) {
    const Output output = Run("KORVEL\ntype *MODE\ndump\n" + Select(kList, {1}) + "dump\n");
    ASSERT_EQ(output.dumps.size(), 2u);
    EXPECT_EQ(output.dumps[0].Text(kSave), "Save filtered...");
    EXPECT_EQ(output.dumps[1].Text(kSave), "Save filtered...");
    // Row 1 of the shortened list is SNAPMODE, the only entry with this storage text, so the
    // selection did reach the panel.
    EXPECT_EQ(output.dumps[1].Text(kStorage), "Drawing (viewport specific)");
}

} // namespace
} // namespace dialogtest
