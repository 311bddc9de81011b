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

// The text of a number in a file: `precision` in `unitMode` when that reads back (with
// ixdbDisToF) as the same value; else the fewest more places that do, up to the host's
// finest; else in decimals with up to 17 significant digits.
CString FileNumberText(double value, int unitMode, int precision);
// The shortest decimal text of up to 17 significant digits that reads back as the same real.
CString ExactRealText(double value);
// A real variable's value as FileNumberText gives it; false when the host gives no number.
bool FileRealText(LPCTSTR name, int unitMode, int precision, CString& text);
// The first `coordinates` of a point variable, each as FileNumberText gives it, with
// `separator` between them; false when the host gives no point.
bool FilePointText(LPCTSTR name, int coordinates, int unitMode, int precision, LPCTSTR separator,
                   CString& text);

// A file written beside the file it replaces and put in its place only when it is whole, so
// that a failure or an end of the program on the way leaves the old file as it was.
class CFileReplacement {
public:
    CFileReplacement() = default;
    // Removes a new file that was not put in place.
    ~CFileReplacement();
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;

    // Finds the file to replace and makes the new file beside it. With `followLink` a link
    // is written through to the file it names; without, a link is refused. FALSE when the
    // name stands for something other than a file (a folder, a device, a pipe), when the
    // file may not be written, or when no new file can be made in its folder.
    BOOL Begin(LPCTSTR path, bool followLink);
    // The new file, to be written by name.
    LPCTSTR NewPath() const { return newPath; }
    // Whether a file was there, which the new file replaces.
    bool Replaces() const { return replaces; }
    // Puts the new file on the disk and in the old one's place, keeping the old one's
    // permissions. FALSE when that fails; the new file is then removed.
    BOOL Commit();
    void Abandon();

private:
    CString target;
    CString newPath;
    bool replaces = false;
};

// A save file, script or restore log as it is written: one line at a time into a
// replacement, with every failure to write it in full reported on the command line.
class CVarFileStream {
public:
    CVarFileStream() = default;
    // Closes the file if it is still open, as Close does.
    ~CVarFileStream();
    CVarFileStream(const CVarFileStream&) = delete;
    CVarFileStream& operator=(const CVarFileStream&) = delete;

    // Starts the file that will replace `path` (CFileReplacement::Begin). When that or its
    // opening fails, text 322 with the path is printed and FALSE returned; nothing changes.
    BOOL Open(LPCTSTR path, bool followLink);
    BOOL IsOpen() const { return open; }
    // The line and a line feed. A line that could not reach the file as itself (a character
    // the ANSI code page lacks, a line feed or NUL inside) is left out, and the variable
    // `name` counted as left out (FALSE); the lines after it are still written.
    BOOL WriteLine(const CString& name, const CString& line);
    // Counts the variable as left out of the file.
    void LeaveOut(const CString& name);
    // Puts the file in place. When the text did not all reach the disk (a full disk, a
    // failed close) the old file stays as it was, and text 357 (322 when there was none) is
    // printed; FALSE. Else, when variables were left out, text 336 names them.
    BOOL Close();
    // Whether a variable was left out of the file.
    bool LeftOutAny() const { return !leftOut.empty(); }

private:
    CFileReplacement replacement;
    IxOfstream stream;
    CString filePath;
    std::vector<CString> leftOut;
    bool open = false;
};

// Writes the lines for one record into the file, or counts it as left out.
using RecordLines = std::function<void(const CSysRcd& record, CVarFileStream& file)>;

// The frame that the save-file and script writers share: starts the file that replaces
// `path` (text 322 when it cannot), has the lines of each record that the list's choice
// takes written, in list order, and puts the file in place (Close). A file written whole
// is named with text 359, so that the user learns where it went.
void WriteRecordLines(LPCTSTR path, const CListBox& list, const RecordLines& linesOf);
