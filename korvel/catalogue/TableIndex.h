// Looks a catalogue word up in one of the null-terminated name tables.
#pragma once

#include "stdafx.h"

// The index of the last entry that equals the `length` characters at `word` in any case; 0
// when none does.
SHORT TableIndex(const LPCTSTR table[], LPCTSTR word, int length);
