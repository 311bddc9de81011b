// The frame that the save-file and script writers share.
#pragma once

#include "stdafx.h"

#include "afx/controls.h"

#include <functional>

class CSysRcd;

// Gives the line for a record (without its line feed), or false for no line.
using RecordLine = std::function<bool(const CSysRcd& record, CString& line)>;

// Opens the file at `path` (text 322 when it cannot be), writes the line of each record
// that the list's choice takes, in list order, and closes the file (text 336 when it could
// not be written in full).
void WriteRecordLines(LPCTSTR path, const CListBox& list, const RecordLine& lineOf);
