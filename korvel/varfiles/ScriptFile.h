// The host script: a setvar call for each variable written, which the host runs to set the
// values again.
#pragma once

#include "stdafx.h"

class CSysRcd;

// The value as the script language writes it, read from the host now: numbers in decimals
// with precision `luprec` where that reads back as the same number (FileNumberText), points
// as '(x y) or '(x y z), integers as numbers, UCSAXISANG as its real in full, text as a
// script string. False when the host gives no value of the type.
bool ScriptValueText(const CSysRcd& record, int luprec, CString& text);
// The text in double quotes with the host's string escapes, so that no text can end its
// string early or put a second line into the script.
CString ScriptString(const CString& text);
// The line for the record and its value, without the line feed: a setvar call, the call
// commented out for PUCSBASE, or a comment that shows a read-only variable's value.
CString ScriptLine(const CSysRcd& record, const CString& value);
// The comment that stands for a variable whose value the host could not give.
CString NoValueLine(const CSysRcd& record);
