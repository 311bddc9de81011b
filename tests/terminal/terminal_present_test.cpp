/*
 * Presents cell buffers on a display and checks the bytes that reach the pseudo terminal, together
 * with the display's own counts of rows compared and cells written. Most tests present a first
 * buffer to get the full drawing out of the way, so that the next output holds just the change
 * under test.
 */
#include "terminal_fixture.h"

namespace platform::terminal {
namespace {

using ui::Cell;
using ui::CellBuffer;

// Moves one column per character, whatever its width. Text after a wide character therefore needs
// its own call two columns further on. The style's own character is overwritten.
void Write(CellBuffer& buffer, int x, int y, const std::u32string& text, Cell style = {}) {
    for (char32_t ch : text) {
        style.ch = ch;
        buffer.Put(x++, y, style);
    }
}

// True when one of the output's select-graphic-rendition sequences (ESC [ ... m) has
// `parameter` among its parameters.
bool HasRendition(const std::string& output, const std::string& parameter) {
    for (std::size_t at = output.find("\x1b["); at != std::string::npos;
         at = output.find("\x1b[", at + 1)) {
        // Stops at the first byte that is neither digit nor semicolon. Cursor moves end in another
        // letter than m, and ESC [ ?25h stops at the question mark, so both are skipped.
        const std::size_t end = output.find_first_not_of("0123456789;", at + 2);
        if (end == std::string::npos || output[end] != 'm') {
            continue;
        }
        // Semicolons on both sides make the search match whole parameters: 0;31 becomes ;0;31;
        // which contains ;31; but not ;1;.
        const std::string parameters = ";" + output.substr(at + 2, end - at - 2) + ";";
        if (parameters.find(";" + parameter + ";") != std::string::npos) {
            return true;
        }
    }
    return false;
}

class TerminalPresent : public TerminalFixture, public ::testing::Test {
protected:
    // Presents and gives what went to the terminal.
    std::string Present(CellBuffer& buffer) {
        display->Present(buffer);
        return pty->TakeOutput();
    }
};

// Blank cells count too: 20 x 5 = 100. Presenting also clears the buffer's marks of changed rows,
// which the next present relies on.
TEST_F(TerminalPresent, FirstPresentWritesEveryCell) {
    Open(20, 5);
    CellBuffer buffer(20, 5);
    Write(buffer, 2, 1, U"Hello");
    EXPECT_NE(Present(buffer).find("Hello"), std::string::npos);
    EXPECT_EQ(display->lastPresent().rowsCompared, 5);
    EXPECT_EQ(display->lastPresent().cellsWritten, 100);
    for (int y = 0; y < buffer.height(); ++y) {
        EXPECT_FALSE(buffer.RowChanged(y));
    }
}

// There are two filters: rows not marked as changed are skipped without a comparison, and in
// marked rows only cells that differ from the screen are written.
TEST_F(TerminalPresent, NothingChangedWritesNothing) {
    Open(20, 5);
    CellBuffer buffer(20, 5);
    Write(buffer, 0, 0, U"abc");
    Present(buffer);
    EXPECT_EQ(Present(buffer), "");
    EXPECT_EQ(display->lastPresent().rowsCompared, 0);
    // Rows said to change but holding what is shown are compared and still write nothing.
    buffer.MarkAllChanged();
    EXPECT_EQ(Present(buffer), "");
    EXPECT_EQ(display->lastPresent().rowsCompared, 5);
    EXPECT_EQ(display->lastPresent().cellsWritten, 0);
}

// The size limit leaves room for a cursor move and the character, but not for rewriting the 40
// columns of the row.
TEST_F(TerminalPresent, OneChangedCellWritesThatCellOnly) {
    Open(40, 10);
    CellBuffer buffer(40, 10);
    Write(buffer, 0, 3, U"abcdefghij");
    Present(buffer);
    Write(buffer, 5, 3, U"X");
    const std::string written = Present(buffer);
    EXPECT_NE(written.find('X'), std::string::npos);
    EXPECT_LT(written.size(), 16u) << written;
    EXPECT_EQ(display->lastPresent().rowsCompared, 1);
    EXPECT_EQ(display->lastPresent().cellsWritten, 1);
}

// Renditions 31 and 44 are red text and blue ground, 1 is bold and 7 is reverse.
TEST_F(TerminalPresent, ColoursAndAttributesReachTheTerminal) {
    Open(20, 5);
    CellBuffer buffer(20, 5);
    Present(buffer);
    Cell style;
    style.fg = ui::Colour::Red;
    style.bg = ui::Colour::Blue;
    Write(buffer, 0, 0, U"c", style);
    Cell bold;
    bold.attrs = ui::kAttrBold | ui::kAttrReverse;
    Write(buffer, 0, 1, U"b", bold);
    const std::string written = Present(buffer);
    EXPECT_TRUE(HasRendition(written, "31")) << written;
    EXPECT_TRUE(HasRendition(written, "44")) << written;
    EXPECT_TRUE(HasRendition(written, "1")) << written;
    EXPECT_TRUE(HasRendition(written, "7")) << written;
}

// The colours are dropped without losing the character or its reverse attribute.
TEST_F(TerminalPresent, TerminalWithoutColoursShowsTheAttributesOnly) {
    Open(20, 5, "vt100");
    CellBuffer buffer(20, 5);
    Present(buffer);
    Cell style;
    style.fg = ui::Colour::Red;
    style.bg = ui::Colour::Blue;
    style.attrs = ui::kAttrReverse;
    Write(buffer, 0, 0, U"r", style);
    const std::string written = Present(buffer);
    EXPECT_FALSE(HasRendition(written, "31")) << written;
    EXPECT_FALSE(HasRendition(written, "44")) << written;
    EXPECT_TRUE(HasRendition(written, "7")) << written;
    EXPECT_NE(written.find('r'), std::string::npos) << written;
}

// The wide character fills columns 0 and 1, so the line goes to column 2 and three cells count as
// written. Finding both side by side shows that nothing is sent for the second half.
TEST_F(TerminalPresent, WideCharacterIsWrittenOnceAcrossTwoCells) {
    Open(20, 5);
    CellBuffer buffer(20, 5);
    Present(buffer);
    Write(buffer, 0, 0, U"中");
    Write(buffer, 2, 0, U"─");
    EXPECT_NE(Present(buffer).find("中─"), std::string::npos);
    EXPECT_EQ(display->lastPresent().cellsWritten, 3);
}

TEST_F(TerminalPresent, LocaleWithoutUtf8UsesLineDrawingAndQuestionMarks) {
    Open(20, 5, "xterm-256color", "C");
    CellBuffer buffer(20, 5);
    Present(buffer);
    Write(buffer, 0, 0, U"─中é");
    const std::string written = Present(buffer);
    // q is the horizontal line in the line-drawing set, between its switch on and off.
    const std::size_t on = written.find("\x1b(0");
    ASSERT_NE(on, std::string::npos) << written;
    const std::size_t line = written.find('q', on);
    EXPECT_LT(line, written.find("\x1b(B", on)) << written;
    EXPECT_NE(written.find('?'), std::string::npos) << written;
    // These three bytes are 中 in UTF-8, which must not reach a terminal in this locale.
    EXPECT_EQ(written.find("\xe4\xb8\xad"), std::string::npos) << written;
}

TEST_F(TerminalPresent, CursorIsShownWhereTheBufferAsks) {
    Open(20, 5);
    CellBuffer buffer(20, 5);
    buffer.cursorX = 3;
    buffer.cursorY = 2;
    EXPECT_NE(Present(buffer).find("\x1b[?25h"), std::string::npos);
    // A negative column hides the cursor. No cell changes here, so the cursor alone has to cause
    // output.
    buffer.cursorX = -1;
    EXPECT_NE(Present(buffer).find("\x1b[?25l"), std::string::npos);
}

TEST_F(TerminalPresent, ResizeRedrawsEverything) {
    Open(20, 5);
    CellBuffer buffer(20, 5);
    Present(buffer);
    pty->Resize(30, 8);
    // Reading the event comes before the present, as in an event loop that learns the new size and
    // then draws for it.
    ASSERT_EQ(EventsOf(""), std::vector<std::string>{"Resize 30x8"});
    buffer.Resize(30, 8);
    Write(buffer, 0, 7, U"bottom");
    EXPECT_NE(Present(buffer).find("bottom"), std::string::npos);
    // All 30 x 8 cells are written, although most were blank before and still are.
    EXPECT_EQ(display->lastPresent().cellsWritten, 240);
}

TEST_F(TerminalPresent, BufferOfAnotherSizeIsCutOrPadded) {
    Open(10, 3);
    CellBuffer wide(50, 20);
    Write(wide, 0, 0, U"0123456789ABCDEF");
    const std::string written = Present(wide);
    EXPECT_NE(written.find("0123456789"), std::string::npos);
    EXPECT_EQ(written.find('A'), std::string::npos);
    // The display's size decides, 10 x 3 = 30 cells, and column 10 with the A is cut off.
    EXPECT_EQ(display->lastPresent().cellsWritten, 30);
    CellBuffer small(2, 1);
    Present(small);
    // The missing cells are padded, and all 30 are written again, even the rows that were blank
    // already.
    EXPECT_EQ(display->lastPresent().cellsWritten, 30);
}

TEST_F(TerminalPresent, BeepRingsTheBell) {
    Open(20, 5);
    display->Beep(0);
    EXPECT_NE(pty->TakeOutput().find('\a'), std::string::npos);
}

} // namespace
} // namespace platform::terminal
