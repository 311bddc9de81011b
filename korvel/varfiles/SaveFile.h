// The save file: a line "_NAME VALUE" for each variable written, read back by restore, which
// lists what the host refused in a log named after the drawing.
#pragma once

#include "stdafx.h"

#include "VarFiles.h"

#include <string>
#include <unordered_map>

class CSysRcd;

// The value text of a variable's line, read from the host now, by the record's type:
// coordinates and reals in the unit mode `lunits` with precision `luprec` where that reads
// back as the same number (FileNumberText), integers as numbers or as the words of DRAGMODE
// and UCSICON, UCSAXISANG in whole degrees, text as the host gives it ("String" values
// quoted where restore needs it). False when the host gives no value of the type.
bool SaveValueText(const CSysRcd& record, int lunits, int luprec, CString& text);

// The double quotes around a "String" value: the writer's rule and the reader's, kept
// together so that a value comes back as it was saved.
// The value in double quotes when it holds a blank, or when it is enclosed in double quotes
// of its own, which restore would otherwise take off; else the value as it is. Nothing
// inside is escaped.
CString QuotedForSaveFile(const CString& value);
// Takes one pair of enclosing double quotes off the (trimmed) value, as the writer added it.
void TakeOffSaveQuotes(CString& value);

// One line of a save file as restore reads it.
struct SaveLine {
    CString name;
    CString value;
};

// The name is the text before the line's first blank (only a blank separates), less one
// leading low line; the value text is what follows the name's length plus one: for
// "_NAME VALUE" the blank and VALUE, for "NAME VALUE" VALUE alone. False for a line that
// restore skips: an empty one, or one without a value text.
bool ReadSaveLine(const CString& line, SaveLine& parsed);

// The catalogue's types by name, for a whole restore: one look-up a line instead of a walk
// through the catalogue.
class CVarTypeLookup {
public:
    // From the records in catalogue order; where several have one name in any case, the
    // first counts.
    explicit CVarTypeLookup(const CObList& records);

    // The type index of the record named `name` in any case (each character compared by its
    // simple upper case, as _wcsicmp does), or -1 when none is.
    int Find(const CString& name) const;

private:
    std::unordered_map<std::wstring, int> types;
};

// The restore log: the variables that a restore could not set, in a file named after the
// drawing, started only when the first one fails and put in place when the restore ends.
// Whatever holds its name is never written through: a link or anything but a file there is
// left as it is, and the log is then not written.
class CRestoreLog {
public:
    // Takes the drawing's base name (DWGNAME up to its first full stop) and makes the log's
    // name from it with text 337.
    CRestoreLog();

    // Counts the failure and writes the name and text 329 into the log, starting the log
    // first if it is not started yet (text 322 on the command line each time that fails).
    void AddFailure(const CString& name);
    // Puts the log in place if it was started.
    void Close();

    int Failures() const { return failures; }
    // Whether every failure is in the log, once it is closed.
    bool Written() const { return written; }
    // The log's full path, for the user to find it.
    CString FullName() const;

private:
    CString logName;
    CVarFileStream file;
    int failures = 0;
    int logged = 0;
    bool written = false;
};
