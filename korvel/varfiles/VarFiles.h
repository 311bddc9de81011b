// What the save file, the script and the restore log share: the file the user chooses, the
// records a writer takes, and the stream that writes lines in the ANSI code page.
#pragma once

#include "stdafx.h"

#include "afx/controls.h"
#include "textio/IxOfstream.h"

#include <functional>
#include <vector>

class CSysRcd;

// Lets the user choose a save file to open (Load) or a name to save under (Save), starting
// in the drawing's folder. The full path chosen, or an empty text when the user cancels.
CString ChooseVarFile(bool openFile);
// The ending that decides what a chosen file is: the last three characters of `path` in
// upper case, whatever they are (no full stop is looked for); empty for a path of three
// characters or fewer.
CString ExtensionOf(const CString& path);

// In list order from the top: nothing when no item is selected, every item of the list
// (only those the filter shows) when exactly one is, else the selected items.
std::vector<CSysRcd*> ChosenRecords(const CListBox& list);

// The text with each character that the ANSI code page lacks, each carriage return and each
// backslash that would itself begin an escape written as the escape \U+XXXX, which the
// encoded text file decodes: a save-file line then reads back as it was, whatever it holds.
CString EscapeForSaveFile(const CString& text);
// Whether every character of the text reaches a file in the ANSI code page as itself.
bool FitsAnsi(const CString& text);

// A save file, script or restore log as it is written: one line at a time, with every
// failure to write it in full reported on the command line.
class CVarFileStream {
public:
    CVarFileStream() = default;
    // Closes the file if it is still open, as Close does.
    ~CVarFileStream();
    CVarFileStream(const CVarFileStream&) = delete;
    CVarFileStream& operator=(const CVarFileStream&) = delete;

    // Creates or empties the file. When it cannot be opened, text 322 with the path is
    // printed and FALSE returned; nothing is created.
    BOOL Open(LPCTSTR path);
    BOOL IsOpen() const { return open; }
    // The line and a line feed. A line that could not reach the file as itself (a character
    // the ANSI code page lacks, a line feed or NUL inside) is left out, and the lines after it
    // are still written.
    void WriteLine(const CString& line);
    // Closes the file. If a line was left out, or the text did not all reach the disk (a
    // full disk, a failed close), text 336 with the path is printed.
    void Close();

private:
    IxOfstream stream;
    CString filePath;
    bool open = false;
    bool incomplete = false;
};

// Gives the line for a record (without its line feed), or false for no line.
using RecordLine = std::function<bool(const CSysRcd& record, CString& line)>;

// The frame that the save-file and script writers share: opens the file at `path` (text 322
// when it cannot be), writes the line of each record that the list's choice takes, in list
// order, and closes the file (text 336 when it could not be written in full).
void WriteRecordLines(LPCTSTR path, const CListBox& list, const RecordLine& lineOf);
