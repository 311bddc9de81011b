// The first line of a catalogue entry: mark and name, type, storage and quoted text,
// separated by "|".
#pragma once

#include "SysRcd.h"

// Fills the record's name, readOnly, typeIndex, storageIndex and catalogueValue from a line
// already trimmed. Nothing is rejected: a missing field repeats the last one, and a word
// that no table holds gives index 0.
void ReadEntryLine(const CString& line, CSysRcd& record);
