// A save file, script or restore log as it is written: one line at a time, with every
// failure to write it in full reported on the command line.
#pragma once

#include "stdafx.h"

#include "textio/IxOfstream.h"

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
