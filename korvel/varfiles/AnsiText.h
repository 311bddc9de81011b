// Text on its way into a file in the ANSI code page.
#pragma once

#include "stdafx.h"

// The text with each character that the ANSI code page lacks, each carriage return and each
// backslash that would itself begin an escape written as the escape \U+XXXX, which the
// encoded text file decodes: a save-file line then reads back as it was, whatever it holds.
CString EscapeForSaveFile(const CString& text);
// Whether every character of the text reaches a file in the ANSI code page as itself.
bool FitsAnsi(const CString& text);
