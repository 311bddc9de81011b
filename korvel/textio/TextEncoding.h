// The encodings that IxCStdioFile reads and writes.
#pragma once

enum TextEncoding {
    encodingAnsi = 1,    // the ANSI code page; a lead byte begins a two-byte character
    encodingUtf8 = 2,    // UTF-8
    encodingUtf16LE = 3, // 16-bit units, low byte first
    encodingUtf16BE = 4, // 16-bit units, high byte first
};
