// One line of a save file as restore reads it.
#pragma once

#include "stdafx.h"

struct SaveLine {
    CString name;
    CString value;
};

// The name is the text before the line's first blank (only a blank separates), less one
// leading low line; the value text is what follows the name's length plus one: for
// "_NAME VALUE" the blank and VALUE, for "NAME VALUE" VALUE alone. False for a line that
// restore skips: an empty one, or one without a value text.
bool ReadSaveLine(const CString& line, SaveLine& parsed);
