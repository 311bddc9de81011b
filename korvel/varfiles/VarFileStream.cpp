/*
 * Writes a text file line by line and remembers whether any line was left out. The open flag
 * guards WriteLine and Close, so both do nothing before a successful Open.
 */
#include "VarFileStream.h"

#include "AnsiText.h"
#include "module/LoadResString.h"

#include "IxTreskoRes/resource_ids.h"

CVarFileStream::~CVarFileStream() {
    Close();
}

BOOL CVarFileStream::Open(LPCTSTR path) {
    filePath = path;
    stream.open(path);
    if (stream.fail()) {
        ixutPrintf(LoadResString(IDS_CANNOT_WRITE_FILE), filePath);
        return FALSE;
    }
    open = true;
    incomplete = false;
    return TRUE;
}

void CVarFileStream::WriteLine(const CString& line) {
    if (!open) {
        return;
    }
    if (line.Find(L'\n') >= 0 || line.Find(L'\0') >= 0 || !FitsAnsi(line)) {
        incomplete = true;
        return;
    }
    stream << line.GetString() << L"\n";
}

void CVarFileStream::Close() {
    if (!open) {
        return;
    }
    // Cleared first, so that the destructor's Close after an explicit one does not report again.
    open = false;
    stream.close();
    if (incomplete || stream.fail()) {
        ixutPrintf(LoadResString(IDS_WRITE_INCOMPLETE), filePath);
    }
}
