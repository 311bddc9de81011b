// IxOfstream: the system's wide output file stream, writing text in the ANSI code page.
// The file has no byte-order mark and no header; each line feed is stored as CR LF.
#pragma once

#include "win/wide_streams.h"

#include <locale>

// The locale ".<ANSI code page>" for the character-type category, code conversion
// included. Throws std::runtime_error ("bad locale name") when there is none.
std::locale GetAnsiLocale();

class IxOfstream : public _Wofstream {
public:
    // Creates or empties the file, in text mode, letting other readers and writers in, and
    // sets the ANSI code page's locale. A code page without a locale fails the stream
    // before the file is touched.
    void open(const wchar_t* fileName);
};
