// The host's script strings: the characters that a backslash and a letter stand for inside
// double quotes. A module that writes a script escapes by this table; the host reads by it.
#pragma once

struct IxScriptEscape {
    wchar_t letter;
    wchar_t character;
};

inline constexpr IxScriptEscape kIxScriptEscapes[] = {
    {L'\\', L'\\'}, {L'"', L'"'}, {L'n', L'\n'}, {L'r', L'\r'}, {L't', L'\t'},
};

// The letter that stands for `character` after a backslash; 0 for a character that stands
// for itself in a string.
inline wchar_t IxScriptEscapeLetter(wchar_t character) {
    for (const IxScriptEscape& escape : kIxScriptEscapes) {
        if (escape.character == character) {
            return escape.letter;
        }
    }
    return 0;
}

// The character that a backslash and `letter` stand for; 0 for a letter of no escape.
inline wchar_t IxScriptEscapeCharacter(wchar_t letter) {
    for (const IxScriptEscape& escape : kIxScriptEscapes) {
        if (escape.letter == letter) {
            return escape.character;
        }
    }
    return 0;
}
