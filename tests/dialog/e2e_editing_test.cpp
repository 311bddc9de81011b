// Editing a value: the check when the value edit is left, pending values set at OK, and
// refusals.
#include "browser_fixture.h"

namespace dialogtest {
namespace {

// Shows the variable: its name as the mask.
std::string Show(const std::string& name) {
    // Home and Shift+End select the old mask and Delete empties it, so the name replaces the mask
    // instead of being added to it. A full name leaves that one variable in the list, at index 0;
    // an empty name leaves the mask empty, which lists the whole catalogue.
    return Click(kMask) + "key Home\nkey Shift+End\nkey Delete\ntype " + name + "\n";
}

// Shows the variable, replaces the new value and leaves the edit.
std::string Edit(const std::string& name, const std::string& value,
                 const std::string& leave = "key Tab\n") {
    // `leave` decides what happens to the typed text. Tab moves the focus away and so brings the
    // check; "key Enter\n" checks and confirms in one act; an empty string keeps the focus in the
    // edit, so that the next action of the script is what leaves it.
    std::string script = Show(name) + Click(kNewValue) + "key Home\nkey Shift+End\nkey Delete\n";
    // For an empty value nothing is typed: the Delete above has already emptied the edit, and that
    // empty text is what gets checked.
    if (!value.empty()) {
        script += "type " + value + "\n";
    }
    return script + leave;
}

// One catalogue with variables of each type the tests edit. The values in it are not what the
// tests expect to see: DRAGMODE is entered with "0", yet the host reports 2, so current values
// come from the host. NOSUCHVAR is a name that the host does not know.
class Editing : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        // The order counts, because the list keeps it: under the mask USER* index 0 is USERI1 and
        // index 1 is USERR1, and the last test expects USERI1 first and 18 names in all.
        UseCatalogue(Entry("USERI1", "Integer") + Entry("USERR1", "Real") +
                     Entry("USERS1", "String", "Not Saved", "") + Entry("ORTHOMODE", "Switch") +
                     Entry("SNAPUNIT", "2D point") + Entry("UCSORG", "3D point") +
                     Entry("UCSXDIR", "3D vector") + Entry("UCSAXISANG", "Integer") +
                     Entry("DRAGMODE", "Enum") + Entry("UCSICON", "Enum") +
                     Entry("PROJECTNAME", "String") + Entry("UCSBASE", "String") +
                     Entry("TREEMAX", "Integer") + Entry("SMOOTHMESHMAXFACE", "Integer") +
                     Entry("POLARANG", "Real") + Entry("EXTMIN", "3D point") +
                     Entry("NOSUCHVAR", "Integer") + Entry("SNAPBASE", "2D point"));
    }
};

// A text that the browser must take. `what` becomes part of the test's name, so it may hold only
// letters, digits and underscores. `shown` is in the form SETVAR prints: strings in quotes, points
// with commas and no blanks.
struct EditCase {
    const char* what;
    std::string settings; // command lines before the browser opens
    std::string name;
    std::string typed;
    std::string shown; // what SETVAR shows after OK
};
// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.what;
}

class EachValue : public Editing, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EachValue, IsConvertedByTheVariablesType) {
    const EditCase& c = GetParam();
    // The dump comes after Tab and before OK, so the empty message below speaks for the check on
    // leaving the edit, while the SETVAR after the click shows what OK really set.
    const Output output = Run(c.settings + "KORVEL\n" + Edit(c.name, c.typed) + "dump\n" +
                              Click(kOk) + ShowValues({c.name}));
    EXPECT_TRUE(output.beeps.empty());
    EXPECT_EQ(LastDump(output).Text(kMessage), "");
    EXPECT_EQ(ShownValues(output, {c.name}), std::vector<std::string>{c.shown});
}

// Settings give a variable a start that differs from the result wherever the default would prove
// nothing: ORTHOMODE is 1 before "OFF" must make it 0. Some results are worked out: 1'-2 1/2" is
// 12 + 2.5 = 14.5; 45 degrees are stored as 0.7853981633974483 radians, and 45.9 gives the same
// because the fraction is cut off first; "origin" adds 2 to UCSICON, so 1 becomes 3 and 3 stays 3.
// For PROJECTNAME and UCSBASE an empty text leaves the old value, for USERS1 it is a value like
// others.
INSTANTIATE_TEST_SUITE_P(
    Types, EachValue,
    ::testing::Values(
        EditCase{"SwitchOn", "", "ORTHOMODE", "oN", "1"},
        EditCase{"SwitchOff", "(setvar \"ORTHOMODE\" 1)\n", "ORTHOMODE", "OFF", "0"},
        EditCase{"SwitchWordWithBlanks", "", "ORTHOMODE", " On ", "1"},
        EditCase{"SwitchOne", "", "ORTHOMODE", "1", "1"},
        EditCase{"SwitchZero", "(setvar \"ORTHOMODE\" 1)\n", "ORTHOMODE", "0", "0"},
        EditCase{"PointWithComma", "", "SNAPUNIT", "2,3", "2,3"},
        EditCase{"PointWithBlank", "", "SNAPUNIT", "2 3", "2,3"},
        EditCase{"PointWithCommaAndBlank", "", "SNAPUNIT", "2, 3", "2,3"},
        EditCase{"PointThirdIgnored", "", "SNAPUNIT", "2,3,4", "2,3"},
        EditCase{"Point3DCommas", "", "UCSORG", "1,2,3", "1,2,3"},
        EditCase{"Point3DBlanks", "", "UCSORG", "1 2 3", "1,2,3"},
        EditCase{"Vector", "", "UCSXDIR", "0, 1, 0", "0,1,0"},
        // With commas between the coordinates, a blank may stand within one.
        EditCase{"ArchitecturalWithBlanks", "(setvar \"LUNITS\" 4)\n", "SNAPUNIT",
                 "1'-2 1/2\", 3-1/4", "14.5,3.25"},
        EditCase{"FractionalWithBlanks", "(setvar \"LUNITS\" 5)\n", "SNAPUNIT", "2 1/2, 3",
                 "2.5,3"},
        EditCase{"ArchitecturalAsShown", "(setvar \"LUNITS\" 4)\n", "SNAPBASE",
                 "-1'-2-1/2\", 0'-3-1/4\"", "-14.5,3.25"},
        EditCase{"Point3DWithBlanks", "(setvar \"LUNITS\" 5)\n", "UCSORG", "1 1/2, 2, 3 1/4",
                 "1.5,2,3.25"},
        EditCase{"AxisAngleInDegrees", "", "UCSAXISANG", "45", "0.7853981633974483"},
        EditCase{"AxisAngleWholeDegrees", "", "UCSAXISANG", "45.9", "0.7853981633974483"},
        EditCase{"ShortAtItsLowest", "", "USERI1", "-32768", "-32768"},
        EditCase{"ShortAtItsHighest", "", "USERI1", "+32767", "32767"},
        EditCase{"LongBeyondAShort", "", "SMOOTHMESHMAXFACE", "70000", "70000"},
        EditCase{"BlanksTrimmed", "", "USERI1", "   12   ", "12"},
        EditCase{"Real", "", "USERR1", "2.5", "2.5"},
        EditCase{"DragModeWord", "", "DRAGMODE", "off", "0"},
        EditCase{"DragModeAuto", "", "DRAGMODE", "AUTO", "2"},
        EditCase{"DragModeNumber", "", "DRAGMODE", "1", "1"},
        EditCase{"UcsIconOriginAddsToOn", "(setvar \"UCSICON\" 1)\n", "UCSICON", "origin", "3"},
        EditCase{"UcsIconOriginKeepsBoth", "(setvar \"UCSICON\" 3)\n", "UCSICON", "Origin", "3"},
        EditCase{"UcsIconNumber", "", "UCSICON", "0", "0"},
        EditCase{"TreeMaxTruncated", "", "TREEMAX", "12.7", "12"},
        EditCase{"SmoothMeshMaxFace", "", "SMOOTHMESHMAXFACE", "2000", "2000"},
        EditCase{"ProjectNameEmptyIsNotSet", "(setvar \"PROJECTNAME\" \"Bridge\")\n", "PROJECTNAME",
                 "", "\"Bridge\""},
        EditCase{"UcsBaseEmptyIsNotSet", "", "UCSBASE", "", "\"World\""},
        EditCase{"OtherStringEmptyIsSet", "(setvar \"USERS1\" \"abc\")\n", "USERS1", "", "\"\""},
        EditCase{"StringAsTyped", "", "USERS1", "a \"b\" \\c", "\"a \"b\" \\c\""}),
    [](const auto& info) { return std::string(info.param.what); });

// A text that must be refused, with the message the browser then shows. `what` names the test, as
// in EditCase.
struct RefusalCase {
    const char* what;
    std::string name;
    std::string typed;
    std::string message;
};
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.what;
}

class EachRefusal : public Editing, public ::testing::WithParamInterface<RefusalCase> {};

// Follows one refused text through leaving the edit, trying OK and giving up with Escape. OK alone
// must not close the dialog, which is why the script needs the Escape before SETVAR can be typed.
TEST_P(EachRefusal, BeepsSaysWhyAndSetsNothing) {
    const RefusalCase& c = GetParam();
    const std::string settings = "(setvar \"USERR1\" 1.25)\n";
    // The expected value is read from the host in a run of its own with the same settings, so the
    // table need not list it. USERR1 starts at 1.25 because a text wrongly read as 0 would go
    // unnoticed if the variable were 0 already.
    const std::vector<std::string> before =
        ShownValues(Run(settings + ShowValues({c.name})), {c.name});
    // Left with the mouse on OK, the value is refused again and the dialog stays.
    const Output output = Run(settings + "KORVEL\n" + Edit(c.name, c.typed) + "dump\n" +
                              Click(kOk) + "key Escape\n" + ShowValues({c.name, "ERRNO"}));
    // One beep for the Tab and one for the click on OK, which leaves the edit with the same
    // refused text again.
    EXPECT_EQ(output.beeps, (std::vector<int>{48, 48}));
    ASSERT_EQ(output.dumps.size(), 1u);
    const Dump& dump = output.dumps[0];
    EXPECT_EQ(dump.Text(kMessage), c.message);
    EXPECT_EQ(dump.Selected(kList), std::vector<int>{0});
    EXPECT_EQ(dump.Text(kNewValue), c.typed);
    // The refusal puts the focus back in the edit and keeps the text there, so the user can
    // correct it without finding the variable again.
    EXPECT_EQ(dump.Focus(), kNewValue);
    // Nothing was set, and the reason is cleared for the next refusal.
    EXPECT_EQ(ShownValues(output, {c.name, "ERRNO"}), (std::vector<std::string>{before[0], "0"}));
}

// The messages tell two kinds of refusal apart. A text that gives a value goes to the host, whose
// reason is shown: out of range, zero or read-only. The others never get that far. 65537 is 65536
// + 1 and would wrap to 1 in 16 bits, a value that USERI1 and DRAGMODE both take, so it must be
// stopped before it is narrowed; 4294967296 would wrap to 0 in 32 bits in the same way. Split at
// its blanks, 1'-2 1/2" 3-1/4 has three pieces for two coordinates.
INSTANTIATE_TEST_SUITE_P(
    Reasons, EachRefusal,
    ::testing::Values(
        RefusalCase{"OutOfRange", "DRAGMODE", "5", "The value is out of range."},
        RefusalCase{"Zero", "POLARANG", "0", "The value must not be zero."},
        RefusalCase{"ReadOnlyInTheHost", "EXTMIN", "1,2,3", "The variable is read-only."},
        RefusalCase{"UnknownToTheHost", "NOSUCHVAR", "1", "The value was not accepted."},
        RefusalCase{"PointTooShort", "SNAPUNIT", "5", "The value was not accepted."},
        RefusalCase{"Point3DTooShort", "UCSORG", "1, 2", "The value was not accepted."},
        RefusalCase{"RealThatIsNoNumber", "USERR1", "abc", "The value was not accepted."},
        RefusalCase{"RealEmpty", "USERR1", "", "The value was not accepted."},
        RefusalCase{"TreeMaxThatIsNoNumber", "TREEMAX", "lots", "The value was not accepted."},
        RefusalCase{"TreeMaxBeyondALong", "TREEMAX", "99999999999", "The value was not accepted."},
        RefusalCase{"DragModeOtherWord", "DRAGMODE", "sometimes", "The value was not accepted."},
        RefusalCase{"IntegerWithRuleOfItsOwn", "UCSICON", "5", "The value is out of range."},
        // Text that gives no value of the variable's type never reaches the host.
        RefusalCase{"ShortBeyond16Bits", "USERI1", "70000", "The value was not accepted."},
        RefusalCase{"ShortThatWouldWrapToOne", "USERI1", "65537", "The value was not accepted."},
        RefusalCase{"ShortBelow16Bits", "USERI1", "-32769", "The value was not accepted."},
        RefusalCase{"IntegerThatIsNoNumber", "USERI1", "abc", "The value was not accepted."},
        RefusalCase{"IntegerWithAFraction", "USERI1", "1.5", "The value was not accepted."},
        RefusalCase{"IntegerWithTextAfter", "USERI1", "12abc", "The value was not accepted."},
        RefusalCase{"IntegerEmpty", "USERI1", "", "The value was not accepted."},
        RefusalCase{"LongBeyond32Bits", "SMOOTHMESHMAXFACE", "4294967296",
                    "The value was not accepted."},
        RefusalCase{"WordVariableBeyond16Bits", "DRAGMODE", "65537", "The value was not accepted."},
        // Without commas every blank separates: a blank within a coordinate would misplace
        // the point, so a text of more pieces than coordinates is not read.
        RefusalCase{"ArchitecturalWithBlanksOnly", "SNAPUNIT", "1'-2 1/2\" 3-1/4",
                    "The value was not accepted."},
        RefusalCase{"Point2DThreeWithoutCommas", "SNAPUNIT", "2 3 4",
                    "The value was not accepted."},
        RefusalCase{"Point2DWithAFourth", "SNAPUNIT", "2,3,4,5", "The value was not accepted."},
        RefusalCase{"Point3DWithAFourth", "UCSORG", "1,2,3,4", "The value was not accepted."}),
    [](const auto& info) { return std::string(info.param.what); });

// A switch differs from the other types here: its refusal beeps and shows the message but does not
// pull the focus back into the value edit.
TEST_F(Editing, ARefusedSwitchLeavesTheFocusWhereItWent) {
    // Replaces the catalogue of SetUp for this test; it has to happen before Run starts the host.
    UseCatalogue(Entry("WORLDUCS", "Switch"));
    const Output output = Run("KORVEL\n" + Edit("WORLDUCS", "Off") + "dump\n");
    EXPECT_EQ(output.beeps, std::vector<int>{48});
    EXPECT_EQ(LastDump(output).Text(kMessage), "The variable is read-only.");
    EXPECT_NE(LastDump(output).Focus(), kNewValue);
}

// Accepting a value and setting it are two steps. The same edits are run three times, looked at
// while the dialog is open, then ended with Escape and with OK, so only the way of ending can
// explain the different results.
TEST_F(Editing, AcceptedValuesWaitForOk) {
    const std::string edits = Edit("USERI1", "7") + Edit("SNAPUNIT", "4,5");
    const std::vector<std::string> names = {"USERI1", "SNAPUNIT"};
    // The check sets the value back at once: before OK nothing has changed.
    const Output pending = Run("KORVEL\n" + edits + "dump\n");
    // The panel writes the point with four decimals and a blank after the comma, while SETVAR
    // below prints the same value as 10,10.
    EXPECT_EQ(LastDump(pending).Text(kCurrentValue), "10.0000, 10.0000");
    EXPECT_EQ(LastDump(pending).Text(kNewValue), "4,5");
    EXPECT_EQ(ValuesAfter("KORVEL\n" + edits + "key Escape\n", names),
              (std::vector<std::string>{"0", "10,10"}));
    // USERI1 is no longer the variable shown when OK is clicked, yet its 7 is set together with
    // the point.
    EXPECT_EQ(ValuesAfter("KORVEL\n" + edits + Click(kOk), names),
              (std::vector<std::string>{"7", "4,5"}));
}

TEST_F(Editing, EnterInTheValueEditChecksTheValueAndEndsWithIt) {
    // There is no click on OK in this script: the 9 shows that Enter alone ran the check, closed
    // the dialog and set the value.
    EXPECT_EQ(ValuesAfter("KORVEL\n" + Edit("USERI1", "9", "key Enter\n"), {"USERI1"}),
              std::vector<std::string>{"9"});
}

TEST_F(Editing, EnterOnARefusedValueKeepsTheDialogOpen) {
    // After the refusal the script goes on typing without a click. That works only because the
    // focus is still in the value edit, where Home and Shift+End select the refused 7 and the 1
    // replaces it.
    const Output output =
        Run("KORVEL\n" + Edit("DRAGMODE", "7", "key Enter\n") + "dump\n" +
            "key Home\nkey Shift+End\ntype 1\nkey Enter\n" + ShowValues({"DRAGMODE"}));
    // Only the first Enter beeps; the second finds a valid 1 and ends the dialog.
    EXPECT_EQ(output.beeps, std::vector<int>{48});
    EXPECT_EQ(LastDump(output).Text(kMessage), "The value is out of range.");
    EXPECT_EQ(LastDump(output).Focus(), kNewValue);
    EXPECT_EQ(ShownValues(output, {"DRAGMODE"}), std::vector<std::string>{"1"});
}

TEST_F(Editing, AValueHiddenByTheMaskIsStillSetAtOk) {
    // The new mask POLARANG takes USERI1 out of the list before OK, so pending values must not
    // depend on what the list shows.
    EXPECT_EQ(ValuesAfter("KORVEL\n" + Edit("USERI1", "11") + Click(kMask) +
                              "key Home\nkey Shift+End\ntype POLARANG\n" + Click(kOk),
                          {"USERI1"}),
              std::vector<std::string>{"11"});
}

TEST_F(Editing, TheLastAcceptedValueCountsAndARefusalKeepsIt) {
    // A refused switch leaves the focus where it went, so the user can go on to OK; Select
    // none shows the variable again, with its pending value in the new-value edit.
    const Output output =
        Run("(setvar \"ORTHOMODE\" 1)\nKORVEL\n" + Edit("ORTHOMODE", "On") +
            Edit("ORTHOMODE", "Off") + Edit("ORTHOMODE", "yes") + RightClick(kList) +
            Menu(kSelectNone) + "dump\n" + Click(kOk) + ShowValues({"ORTHOMODE"}));
    EXPECT_EQ(output.beeps, std::vector<int>{48});
    EXPECT_EQ(LastDump(output).Text(kNewValue), "Off");
    EXPECT_EQ(ShownValues(output, {"ORTHOMODE"}), std::vector<std::string>{"0"});
}

TEST_F(Editing, ARefusedTextStaysForCorrectionAndTheEarlierValueWaits) {
    // The refused text is not dropped when the panel is refilled; corrected, it is taken.
    const Output output =
        Run("KORVEL\n" + Edit("DRAGMODE", "0") + Edit("DRAGMODE", "1") + Edit("DRAGMODE", "9") +
            RightClick(kList) + Menu(kSelectNone) + "dump\nkey Home\nkey Shift+End\ntype 0\n" +
            Click(kOk) + ShowValues({"DRAGMODE"}));
    // The first beep is for the Tab, the second for leaving the edit again by way of the list's
    // menu. The corrected 0 brings none.
    EXPECT_EQ(output.beeps, (std::vector<int>{48, 48}));
    EXPECT_EQ(LastDump(output).Text(kNewValue), "9");
    EXPECT_EQ(LastDump(output).Text(kMessage), "The value is out of range.");
    EXPECT_EQ(ShownValues(output, {"DRAGMODE"}), std::vector<std::string>{"0"});
}

TEST_F(Editing, APendingValueShowsWhenTheVariableIsShownAgain) {
    const Output output = Run("KORVEL\n" + Edit("ORTHOMODE", "on") + Edit("USERI1", " 3 ") +
                              Show("ORTHOMODE") + "dump\n" + Show("USERI1") + "dump\n");
    ASSERT_EQ(output.dumps.size(), 2u);
    // A pending value is shown in the browser's own form and not as typed: "on" comes back as
    // "On", and " 3 " without its blanks. The current value beside it stays the host's until OK.
    EXPECT_EQ(output.dumps[0].Text(kNewValue), "On");
    EXPECT_EQ(output.dumps[0].Text(kCurrentValue), "Off");
    EXPECT_EQ(output.dumps[1].Text(kNewValue), "3");
    EXPECT_EQ(output.dumps[1].Text(kCurrentValue), "0");
}

TEST_F(Editing, LeavingTheValueUnchangedSetsNothing) {
    // The panel shows 2.3; taking that text would change the value.
    const std::string settings = "(setvar \"LUPREC\" 1)\n(setvar \"USERR1\" 2.345)\n";
    // The script goes into the value edit and out again without typing. LUPREC 1 leaves one
    // decimal, so if leaving the edit counted as an edit, OK would turn 2.345 into 2.3.
    EXPECT_EQ(ValuesAfter(settings + "KORVEL\n" + Show("USERR1") + Click(kNewValue) + "key Tab\n" +
                              Click(kOk),
                          {"USERR1"}),
              std::vector<std::string>{"2.345"});
}

TEST_F(Editing, ChoosingAnotherVariableDoesNotTakeItsShownValue) {
    const std::string settings = "(setvar \"LUPREC\" 1)\n(setvar \"USERR1\" 2.345)\n";
    // The text typed for USERI1 is still unchecked when the selection moves to USERR1. The check
    // must use the variable the text was typed for, and filling the panel with USERR1's rounded
    // 2.3 must not count as typing.
    const Output output = Run(settings + "KORVEL\n" + Show("USER*") + Select(kList, {0}) +
                              Click(kNewValue) + "type 5\n" + Select(kList, {1}) + "dump\n" +
                              Click(kOk) + ShowValues({"USERI1", "USERR1"}));
    EXPECT_EQ(LastDump(output).Text(kNewValue), "2.3");
    // What was typed for the first variable counts for it.
    EXPECT_EQ(ShownValues(output, {"USERI1", "USERR1"}), (std::vector<std::string>{"5", "2.345"}));
}

#ifdef _WIN32
// Tells whether selecting several items takes a click for each. The Ctrl-click case below needs it
// to know how many refusals to expect.
constexpr bool kClicksPerItem = true;
#else
constexpr bool kClicksPerItem = false;
#endif

// Ways of leaving the value edit that change the list's selection, and so the panel, before
// the check of the text typed there runs.
struct LeaveCase {
    const char* what;
    // Automation lines that move the focus out of the value edit, run straight after the typing.
    std::string leave;
    // How often the way out leaves the value edit with the refused text: a select of several
    // items is one act on the stand-in, and on real windows a click per item, each leaving
    // the edit that the refusal before put the focus back in.
    int leaves = 1;
};
void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.what;
}

// Runs each way out twice, once with a value that is accepted and once with one that is refused.
// LUPREC is the variable edited in both.
class EachWayOut : public Editing, public ::testing::WithParamInterface<LeaveCase> {
protected:
    void SetUp() override {
        Editing::SetUp();
        // Three variables are enough for the selections below, which use the indexes 0 to 2.
        // LUPREC has to stay first, since the tests select it by index 0.
        UseCatalogue(Entry("LUPREC", "Integer", "Drawing", "4") + Entry("USERI1", "Integer") +
                     Entry("USERR1", "Real"));
    }
    // LUPREC, the first variable, given a new value; then the edit is left.
    std::string TypeForLuprec(const std::string& value) {
        // The variable is picked from the list and not by a mask, so that the others stay in the
        // list for the way out to select.
        return "KORVEL\n" + Select(kList, {0}) + Click(kNewValue) +
               "key Home\nkey Shift+End\nkey Delete\ntype " + value + "\n" + GetParam().leave;
    }
};

TEST_P(EachWayOut, TheTypedValueIsCheckedForItsVariable) {
    const Output output =
        Run(TypeForLuprec("6") + "dump\n" + Click(kOk) + ShowValues({"LUPREC", "USERI1"}));
    // Accepted although the panel had already moved on: 6 must reach LUPREC, and USERI1, which
    // some of the ways select, must keep its 0.
    EXPECT_TRUE(output.beeps.empty());
    EXPECT_EQ(LastDump(output).Text(kMessage), "");
    EXPECT_EQ(ShownValues(output, {"LUPREC", "USERI1"}), (std::vector<std::string>{"6", "0"}));
}

TEST_P(EachWayOut, ARefusalTakesTheUserBackToTheVariable) {
    const Output output =
        Run(TypeForLuprec("99") + "dump\n" + Click(kOk) + "key Escape\n" + ShowValues({"LUPREC"}));
    // Leaving again with the refused text refuses it again: nothing slips through at OK.
    EXPECT_EQ(output.beeps, std::vector<int>(GetParam().leaves + 1, 48));
    const Dump dump = LastDump(output);
    EXPECT_EQ(dump.Text(kMessage), "The value is out of range.");
    // Whatever the way out selected, the refusal selects LUPREC alone again and refills the panel
    // with it, so the message, the text and the variable shown belong together.
    EXPECT_EQ(dump.Selected(kList), std::vector<int>{0});
    EXPECT_EQ(dump.Text(kType), "Integer");
    EXPECT_EQ(dump.Text(kCurrentValue), "4");
    EXPECT_EQ(dump.Text(kNewValue), "99");
    EXPECT_TRUE(dump.Enabled(kNewValue));
    EXPECT_EQ(dump.Focus(), kNewValue);
    EXPECT_EQ(ShownValues(output, {"LUPREC"}), std::vector<std::string>{"4"});
}

// Select all and select none reach the list through its menu, so there the edit loses the focus
// before the selection changes.
INSTANTIATE_TEST_SUITE_P(
    Ways, EachWayOut,
    ::testing::Values(LeaveCase{"ClickOnAnotherVariable", Select(kList, {1})},
                      LeaveCase{"CtrlClickOnAnotherVariable", Select(kList, {0, 2}),
                                kClicksPerItem ? 2 : 1},
                      LeaveCase{"SelectAll", RightClick(kList) + Menu(kSelectAll)},
                      LeaveCase{"SelectNone", RightClick(kList) + Menu(kSelectNone)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Editing, AfterSelectNoneTheAcceptedValueShowsAsPending) {
    UseCatalogue(Entry("LUPREC", "Integer", "Drawing", "4") + Entry("USERI1", "Integer"));
    // No Tab here: the right click on the list is what leaves the edit. Select none keeps the
    // caret item selected, so LUPREC is shown again, now with the accepted 6 beside the current 4.
    const Output output = Run("KORVEL\n" + Select(kList, {0}) + Click(kNewValue) +
                              "key Home\nkey Shift+End\n"
                              "key Delete\ntype 6\n" +
                              RightClick(kList) + Menu(kSelectNone) + "dump\n");
    EXPECT_EQ(LastDump(output).Selected(kList), std::vector<int>{0});
    EXPECT_EQ(LastDump(output).Text(kCurrentValue), "4");
    EXPECT_EQ(LastDump(output).Text(kNewValue), "6");
}

TEST_F(Editing, ASwitchTakesItsTwoWordsAndZeroAndOneOnly) {
    // The texts come close to valid ones: numbers other than 0 and 1, both words at once, a word
    // with a letter too many. A loose reading, such as taking any number but 0 for on, would let
    // some of them through.
    for (const std::string typed : {"yes", "2", "-1", "On Off", "Onn"}) {
        // Each text gets a host of its own, so beeps do not add up over the loop. ORTHOMODE starts
        // at 1 so that a text taken for off would show.
        const Output output = Run("(setvar \"ORTHOMODE\" 1)\nKORVEL\n" + Edit("ORTHOMODE", typed) +
                                  "dump\nkey Escape\n" + ShowValues({"ORTHOMODE"}));
        EXPECT_EQ(output.beeps, std::vector<int>{48}) << typed;
        EXPECT_EQ(LastDump(output).Text(kMessage), "The value was not accepted.") << typed;
        EXPECT_EQ(ShownValues(output, {"ORTHOMODE"}), std::vector<std::string>{"1"}) << typed;
    }
}

TEST_F(Editing, AnEarlierErrorDoesNotChangeWhyATextIsRefused) {
    // The command line's refusal leaves its reason (out of range) in the host.
    const std::string failed = "(setvar \"LUPREC\" 99)\n";
    // The first two texts give no value, so the host is not asked and its old "out of range" must
    // not be shown as their reason. The third reaches the host, and the new reason has to replace
    // the old one.
    const std::vector<RefusalCase> cases = {
        {"NoSecondCoordinate", "SNAPUNIT", "5", "The value was not accepted."},
        {"NoNumber", "USERI1", "x", "The value was not accepted."},
        {"TheHostsOwnReason", "UCSXDIR", "0,0,0", "The value must not be zero."},
    };
    for (const RefusalCase& c : cases) {
        const Output output =
            Run(failed + "KORVEL\n" + Edit(c.name, c.typed) + "dump\nkey Escape\n");
        EXPECT_EQ(LastDump(output).Text(kMessage), c.message) << c.what;
    }
}

TEST_F(Editing, PressingTheMouseOnCancelSkipsTheCheck) {
    // The empty `leave` keeps the focus in the edit, so the press on Cancel is the first thing to
    // take it away. With the default Tab the 9 would be refused before Cancel is reached.
    const Output output =
        Run("KORVEL\n" + Edit("DRAGMODE", "9", "") + Click(kCancel) + ShowValues({"DRAGMODE"}));
    EXPECT_TRUE(output.beeps.empty());
    EXPECT_EQ(ShownValues(output, {"DRAGMODE"}), std::vector<std::string>{"2"});
}

TEST_F(Editing, CancelSetsNothingThatWasAccepted) {
    // Here the Tab has the 0 accepted first, so it is already pending when Cancel is clicked;
    // DRAGMODE must still be the host's 2.
    EXPECT_EQ(ValuesAfter("KORVEL\n" + Edit("DRAGMODE", "0") + Click(kCancel), {"DRAGMODE"}),
              std::vector<std::string>{"2"});
}

TEST_F(Editing, AVeryLongTextIsTakenWhole) {
    // Far longer than the edit can show at once. The text must come through typing, the pending
    // value and the host uncut, and SETVAR prints it in quotes.
    const std::string text(3000, 'k');
    EXPECT_EQ(ValuesAfter("KORVEL\n" + Edit("USERS1", text) + Click(kOk), {"USERS1"}),
              std::vector<std::string>{"\"" + text + "\""});
}

// What OK will set shows: a mark beside the new value of the variable shown, and how many
// values there are, hidden ones too, below the panel. The list's items stay the names.
TEST_F(Editing, PendingValuesAreMarkedAndCounted) {
    // The refused text is put right where the refusal leaves the focus: in the value edit.
    const Output output =
        Run("KORVEL\ndump\n" + Edit("DRAGMODE", "0") + "dump\n" + Edit("USERI1", "x") +
            "dump\nkey Home\nkey Shift+End\nkey Delete\ntype 7\nkey Tab\ndump\n" + Show("") +
            RightClick(kList) + Menu(kSelectAll) + "dump\n" + Show("DRAGMODE") + "dump\n" +
            Click(kOk) + ShowValues({"DRAGMODE", "USERI1"}));
    ASSERT_EQ(output.dumps.size(), 6u);
    // The mark belongs to the variable shown, the count to the whole dialog. In the third row
    // USERI1 has nothing accepted, so there is no mark, but DRAGMODE still counts as one. With
    // everything selected no variable is shown: the mark goes and the count of 2 stays.
    const struct {
        const char* what;
        std::string mark;
        std::string count;
    } expected[] = {
        {"at the start", "", ""},
        {"DRAGMODE taken", "*", "* 1 to set"},
        {"a refused value counts for nothing", "", "* 1 to set"},
        {"USERI1 put right", "*", "* 2 to set"},
        {"all selected, none shown", "", "* 2 to set"},
        {"DRAGMODE shown again", "*", "* 2 to set"},
    };
    for (std::size_t i = 0; i < output.dumps.size(); ++i) {
        EXPECT_EQ(output.dumps[i].Text(kPendingMark), expected[i].mark) << expected[i].what;
        EXPECT_EQ(output.dumps[i].Text(kPendingCount), expected[i].count) << expected[i].what;
    }
    // The dump with everything selected. USERI1 has a pending value by then, yet its item is the
    // bare name without a mark.
    const std::vector<std::string> names = output.dumps[4].Items(kList);
    EXPECT_EQ(names.size(), 18u);
    EXPECT_EQ(names.front(), "USERI1");
    // Both values counted by "* 2 to set" are the ones that OK sets.
    EXPECT_EQ(ShownValues(output, {"DRAGMODE", "USERI1"}), (std::vector<std::string>{"0", "7"}));
}

} // namespace
} // namespace dialogtest
