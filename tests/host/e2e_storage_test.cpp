// The host's drawings and profile on ordinary files.
#include "e2e_support.h"

namespace {

using korvel::test::TempFolder;

TEST(Drawings, SavedVariablesComeBackWithTheDrawing) {
    TempFolder temp;
    const std::string plan = (temp / "plan.dwg").string();
    EXPECT_EQ(
        RunIn(temp, {"plan.dwg"}, "SETVAR LUNITS 4\nSETVAR LUPREC 6\nSAVE\nQUIT\n"),
        (Lines{"Drawing " + plan + " does not exist yet: a new drawing of that name is started.",
               "Drawing saved as " + plan + "."}));
    // The format's name and version have to be the very first line of the file.
    EXPECT_EQ(temp.Read("plan.dwg").rfind("ZORN DRAWING 1\n", 0), 0u);
    // A new run has none of the first one's memory, so the values 4 and 6 can come only from the
    // file. The drawing is named by full path this time and by a relative one before.
    EXPECT_EQ(RunIn(temp, {plan}, "LUNITS\nLUPREC\nDWGNAME\nDWGPREFIX\n"),
              (Lines{"LUNITS = 4", "LUPREC = 6", "DWGNAME = \"plan.dwg\"",
                     "DWGPREFIX = \"" + Folder(temp) + "\""}));
}

TEST(Drawings, WithoutADrawingTheHostStartsDrawing1) {
    TempFolder temp;
    EXPECT_EQ(RunIn(temp, {}, "DWGNAME\nDWGPREFIX\nSAVE\n"),
              (Lines{"DWGNAME = \"Drawing1.dwg\"", "DWGPREFIX = \"" + Folder(temp) + "\"",
                     "Drawing saved as " + Folder(temp) + "Drawing1.dwg."}));
}

TEST(Drawings, SaveUnderANewNameRenamesTheDrawing) {
    TempFolder temp;
    std::filesystem::create_directory(temp / "sub");
    // The host names files with the system's folder separator, whichever the user typed.
    const std::string plan = (temp / "sub" / "my plan.dwg").string();
    // SAVE adds the missing .dwg and takes off the quotes, and the drawing then goes by the new
    // name and folder. The OPEN below shows that a name with a blank also works without quotes.
    EXPECT_EQ(RunIn(temp, {}, "SETVAR LUNITS 3\nSAVE \"sub/my plan\"\nDWGNAME\nDWGPREFIX\n"),
              (Lines{"Drawing saved as " + plan + ".", "DWGNAME = \"my plan.dwg\"",
                     "DWGPREFIX = \"" + (temp / "sub" / "").string() + "\""}));
    EXPECT_EQ(RunIn(temp, {}, "OPEN sub/my plan.dwg\nLUNITS\nDWGNAME\n"),
              (Lines{"Drawing " + plan + " opened.", "LUNITS = 3", "DWGNAME = \"my plan.dwg\""}));
}

TEST(Drawings, ANewDrawingDoesNotReplaceAnotherFileOfItsName) {
    TempFolder temp;
    temp.Write("Drawing1.dwg", "someone else's\n");
    const std::string path = Folder(temp) + "Drawing1.dwg";
    // The new drawing was not read from this file, so a plain SAVE must not replace it.
    EXPECT_EQ(RunIn(temp, {}, "SAVE\n"),
              (Lines{path + " already exists and is another drawing. SAVE with that name replaces "
                            "it; SAVE with another name saves elsewhere."}));
    EXPECT_EQ(temp.Read("Drawing1.dwg"), "someone else's\n");
    // Naming the file is the user's consent. From then on the file is the drawing's own, and the
    // plain SAVE that follows writes it without a question.
    EXPECT_EQ(RunIn(temp, {}, "SAVE Drawing1.dwg\nSAVE\n"),
              (Lines{"Drawing saved as " + path + ".", "Drawing saved as " + path + "."}));
}

TEST(Drawings, UnsavedChangesAreMentionedAtTheEnd) {
    TempFolder temp;
    EXPECT_EQ(RunIn(temp, {}, "SETVAR LUNITS 3\n"),
              (Lines{"Changes to Drawing1.dwg were not saved."}));
    // LUNITS is 2 in a new drawing, so setting it to 2 changes nothing and no message is due.
    EXPECT_EQ(RunIn(temp, {}, "SETVAR LUNITS 2\n"), Lines{});
}

// The message does not stop the opening. LUNITS 3 belongs to Drawing1.dwg, so the first OPEN
// mentions it; the second has nothing to mention; LUNITS 1 then changes plan.dwg, and opening that
// file again drops the change, which is why LUNITS ends as 4.
TEST(Drawings, OpeningAnotherDrawingMentionsTheUnsavedChangesFirst) {
    TempFolder temp;
    const std::string plan = Folder(temp) + "plan.dwg";
    ASSERT_EQ(RunIn(temp, {}, "SETVAR LUNITS 4\nSAVE plan\n"),
              (Lines{"Drawing saved as " + plan + "."}));
    // A changed drawing, an unchanged one, and a changed one opened again from its file.
    EXPECT_EQ(RunIn(temp, {},
                    "SETVAR LUNITS 3\nOPEN plan.dwg\nOPEN plan.dwg\nSETVAR LUNITS 1\n"
                    "OPEN plan.dwg\nLUNITS\n"),
              (Lines{"Changes to Drawing1.dwg were not saved.", "Drawing " + plan + " opened.",
                     "Drawing " + plan + " opened.", "Changes to plan.dwg were not saved.",
                     "Drawing " + plan + " opened.", "LUNITS = 4"}));
}

TEST(Drawings, ADrawingThatCannotBeReadLeavesTheOpenOne) {
    TempFolder temp;
    // The file holds a readable LUNITS=4 under a version that the host does not accept. The answer
    // 5 shows that nothing of it reached the open drawing.
    temp.Write("broken.dwg", "ZORN DRAWING 99\nLUNITS=4\n");
    std::filesystem::create_directory(temp / "folder.dwg");
    EXPECT_EQ(
        RunIn(temp, {},
              "SETVAR LUNITS 5\nOPEN broken.dwg\nOPEN missing.dwg\n"
              "OPEN folder.dwg\nLUNITS\nDWGNAME\n"),
        (Lines{Folder(temp) + "broken.dwg is not a drawing.",
               "Drawing " + Folder(temp) + "missing.dwg not found.",
               "Cannot open drawing " + Folder(temp) + "folder.dwg: it is a folder.", "LUNITS = 5",
               "DWGNAME = \"Drawing1.dwg\"", "Changes to Drawing1.dwg were not saved."}));
}

TEST(Drawings, ABrokenDrawingAtStartIsNeverOverwritten) {
    TempFolder temp;
    // The literal is split because a hex escape takes as many hex digits as follow, and the E of
    // ELF would be read as one more.
    const std::string broken = "\x7f"
                               "ELF garbage\n";
    temp.Write("broken.dwg", broken);
    // After the failure the host goes on under another name, so a plain SAVE cannot reach the
    // broken file.
    EXPECT_EQ(RunIn(temp, {"broken.dwg"}, "DWGNAME\nSAVE\n"),
              (Lines{Folder(temp) + "broken.dwg is not a drawing.",
                     "Starting with a new drawing, " + Folder(temp) + "Drawing1.dwg.",
                     "DWGNAME = \"Drawing1.dwg\"",
                     "Drawing saved as " + Folder(temp) + "Drawing1.dwg."}));
    EXPECT_EQ(temp.Read("broken.dwg"), broken);
}

TEST(Drawings, ReadableEntriesOfADamagedDrawingAreKept) {
    TempFolder temp;
    temp.Write("damaged.dwg", "ZORN DRAWING 1\n[Variables]\nLUNITS=4\nLUPREC=99\nnonsense\n"
                              "FUTUREVAR=1\n");
    EXPECT_EQ(
        RunIn(temp, {"damaged.dwg"}, "LUNITS\nLUPREC\nSAVE\n"),
        (Lines{Folder(temp) + "damaged.dwg: 2 entries could not be read and were left out "
                              "(first at line 4).",
               "LUNITS = 4", "LUPREC = 4", "Drawing saved as " + Folder(temp) + "damaged.dwg."}));
    EXPECT_NE(temp.Read("damaged.dwg").find("\nFUTUREVAR=1\n"), std::string::npos)
        << "entries of variables this host does not know are written back";
}

TEST(Profile, RegistryVariablesOutliveTheRun) {
    TempFolder temp;
    // There is no SAVE here: DRAGMODE goes to the profile when it is set or at the latest when the
    // run ends, and since the drawing is unchanged nothing is printed.
    EXPECT_EQ(RunIn(temp, {}, "SETVAR DRAGMODE 1\nQUIT\n"), Lines{});
    EXPECT_EQ(RunIn(temp, {}, "DRAGMODE\nLUNITS\n"), (Lines{"DRAGMODE = 1", "LUNITS = 2"}));
}

TEST(Profile, ABrokenProfileGivesTheDefaults) {
    TempFolder temp;
    temp.Write("profile", "ZORN PROFILE 1\n[Variables]\nDRAGMODE=7\n");
    EXPECT_EQ(RunIn(temp, {}, "DRAGMODE\n"),
              (Lines{(temp / "profile").string() +
                         ": 1 entries could not be read and were left out (first at line 3).",
                     "DRAGMODE = 2"}));
}

TEST(Storage, SectionsThatTheHostDoesNotKnowAreWrittenBackEvenWhenEmpty) {
    TempFolder temp;
    // Empty sections stand at the start and the end of the block, where a reader that kept only
    // sections with entries would lose them.
    const std::string unknown = "[Future]\n[Later]\nkey=value\n[Empty too]\n";
    temp.Write("plan.dwg", "ZORN DRAWING 1\n" + unknown + "[Variables]\nLUNITS=3\n");
    temp.Write("profile", "ZORN PROFILE 1\n" + unknown + "[Variables]\nDRAGMODE=1\n");
    // Both values differ from those in the files, so both files have to be written anew; otherwise
    // the block would survive only because nothing was written.
    EXPECT_EQ(RunIn(temp, {"plan.dwg"}, "SETVAR LUNITS 4\nSETVAR DRAGMODE 0\nSAVE\n"),
              (Lines{"Drawing saved as " + Folder(temp) + "plan.dwg."}));
    // "ZORN DRAWING 1" and its line break take 15 characters, as does the profile's header, so
    // position 15 means that the block still comes directly after the header, whole and in its old
    // order.
    EXPECT_EQ(temp.Read("plan.dwg").find(unknown), 15u) << temp.Read("plan.dwg");
    EXPECT_EQ(temp.Read("profile").find(unknown), 15u) << temp.Read("profile");
    EXPECT_NE(temp.Read("profile").find("\nDRAGMODE=0\n"), std::string::npos);
}

} // namespace
