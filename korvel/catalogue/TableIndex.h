// Looks a catalogue word up in one of the null-terminated name tables.
#pragma once

#include "stdafx.h"

// The index of the last entry that equals `word` in any case; 0 when none does.
SHORT TableIndex(const LPCTSTR table[], const CString& word);
