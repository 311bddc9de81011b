// The catalogue file: two lines an entry, the first with mark and name, type, storage and
// quoted text separated by "|", the second the description.
#pragma once

#include "SysRcd.h"

class IxCStdioFile;

// Reads the file at `path` into `records` (emptied first), one record an entry, in the
// file's order. FALSE with the reason on the command line when the file cannot be opened
// (records untouched) or a record cannot be made.
BOOL ReadCatalogue(IxCStdioFile& file, LPCTSTR path, CObList& records);

// Fills the record's name, readOnly, typeIndex, storageIndex and catalogueValue from a line
// already trimmed. Nothing is rejected: a missing field repeats the last one, and a word
// that no table holds gives index 0.
void ReadEntryLine(const CString& line, CSysRcd& record);

// The index of the last entry of the null-terminated name table that equals the `length`
// characters at `word` in any case; 0 when none does.
SHORT TableIndex(const LPCTSTR table[], LPCTSTR word, int length);
