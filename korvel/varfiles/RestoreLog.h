// The restore log: the variables that a restore could not set, in a file named after the
// drawing, opened only when the first one fails.
#pragma once

#include "stdafx.h"

#include "VarFileStream.h"

class CRestoreLog {
public:
    // Takes the drawing's base name (DWGNAME up to its first full stop) and makes the log's
    // name from it with text 337.
    CRestoreLog();

    // Counts the failure and writes the name and text 329 into the log, opening the log
    // first if it is not open yet (text 322 on the command line each time that fails).
    void AddFailure(const CString& name);
    // Closes the log if it was opened (text 336 when it could not be written in full).
    void Close();

    int Failures() const { return failures; }
    const CString& BaseName() const { return baseName; }

private:
    CString baseName;
    CString logName;
    CVarFileStream file;
    int failures = 0;
};
