/*
 * Drives the command line editor through its calls and checks the text and the caret after them.
 * The caret counts UTF-16 units, but movement and deletion go by whole characters. Submit returns
 * the line, empties the editor and adds the line to the history that Previous and Next walk
 * through. A line begun before that walk is kept as a draft and returns at its newest end.
 */
#include "command_editor.h"

#include <gtest/gtest.h>

namespace zorn {
namespace {

void Type(CommandEditor& editor, const std::wstring& text) {
    // Units go in one at a time, so a surrogate pair arrives as two separate inserts.
    for (wchar_t unit : text) {
        editor.Insert(unit);
    }
}

TEST(CommandEditorTest, TypingInsertsAtTheCaret) {
    CommandEditor editor;
    Type(editor, L"SETVR");
    editor.Left();
    Type(editor, L"A");
    EXPECT_EQ(editor.text(), L"SETVAR");
    EXPECT_EQ(editor.caret(), 5u);
    editor.Home();
    Type(editor, L"_");
    EXPECT_EQ(editor.text(), L"_SETVAR");
    editor.End();
    EXPECT_EQ(editor.caret(), 7u);
}

TEST(CommandEditorTest, BackspaceAndDeleteRemoveOneCharacterEach) {
    CommandEditor editor;
    Type(editor, L"abcd");
    // The caret goes from 4 to 2, so Backspace takes the "b" before it and Delete then takes the
    // "c" after it.
    editor.Left();
    editor.Left();
    editor.Backspace();
    EXPECT_EQ(editor.text(), L"acd");
    editor.Delete();
    EXPECT_EQ(editor.text(), L"ad");
    EXPECT_EQ(editor.caret(), 1u);
    editor.End();
    // Delete at the end and Backspace at the start have nothing to remove and must leave the text
    // alone.
    editor.Delete();
    editor.Home();
    editor.Backspace();
    EXPECT_EQ(editor.text(), L"ad");
}

TEST(CommandEditorTest, SurrogatePairMovesAndDeletesAsOneCharacter) {
    CommandEditor editor;
    // The literal is split because a hexadecimal escape takes in as many digits as follow, and "b"
    // is one.
    Type(editor, L"a\xD834\xDD1E"
                 L"b"); // a, U+1D11E as a pair, b
    // From 4 the caret steps over "b" to 3, then over both halves of the pair to 1, never stopping
    // at 2.
    editor.Left();
    editor.Left();
    EXPECT_EQ(editor.caret(), 1u);
    editor.Right();
    EXPECT_EQ(editor.caret(), 3u);
    editor.Backspace();
    EXPECT_EQ(editor.text(), L"ab");
    editor.Home();
    Type(editor, L"\xD834\xDD1E");
    editor.Home();
    editor.Delete();
    EXPECT_EQ(editor.text(), L"ab");
}

TEST(CommandEditorTest, SubmitTakesTheLineAndStartsAfresh) {
    CommandEditor editor;
    Type(editor, L"QUIT");
    EXPECT_EQ(editor.Submit(), L"QUIT");
    EXPECT_EQ(editor.text(), L"");
    EXPECT_EQ(editor.caret(), 0u);
}

TEST(CommandEditorTest, UpAndDownCallBackTypedLinesAndKeepTheDraft) {
    CommandEditor editor;
    for (const wchar_t* line : {L"one", L"two", L"two", L"", L"three"}) {
        Type(editor, line);
        editor.Submit();
    }
    Type(editor, L"dra");
    editor.Previous();
    EXPECT_EQ(editor.text(), L"three");
    editor.Previous();
    EXPECT_EQ(editor.text(), L"two"); // the repeat and the empty line were not kept
    editor.Previous();
    EXPECT_EQ(editor.text(), L"one");
    // Already at the oldest line, so the text stays and the caret remains at its end.
    editor.Previous();
    EXPECT_EQ(editor.text(), L"one");
    EXPECT_EQ(editor.caret(), 3u);
    editor.Next();
    editor.Next();
    EXPECT_EQ(editor.text(), L"three");
    editor.Next();
    EXPECT_EQ(editor.text(), L"dra");
    // Past the draft there is nothing newer, so this call changes nothing.
    editor.Next();
    EXPECT_EQ(editor.text(), L"dra");
}

TEST(CommandEditorTest, EscapeClearsAndACalledBackLineCanBeEdited) {
    CommandEditor editor;
    Type(editor, L"OPEN a.dwg");
    editor.Submit();
    editor.Previous();
    editor.Backspace();
    // The edited text is submitted as a line of its own, and it is what Previous then finds first.
    EXPECT_EQ(editor.Submit(), L"OPEN a.dw");
    editor.Previous();
    EXPECT_EQ(editor.text(), L"OPEN a.dw");
    editor.Clear();
    EXPECT_EQ(editor.text(), L"");
}

} // namespace
} // namespace zorn
