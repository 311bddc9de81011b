// The double quotes around a "String" value in the save file: the writer's rule and the
// reader's, kept together so that a value comes back as it was saved.
#pragma once

#include "stdafx.h"

// The value in double quotes when it holds a blank, or when it is enclosed in double quotes
// of its own, which restore would otherwise take off; else the value as it is. Nothing
// inside is escaped.
CString QuotedForSaveFile(const CString& value);
// Takes one pair of enclosing double quotes off the (trimmed) value, as the writer added it.
void TakeOffSaveQuotes(CString& value);
