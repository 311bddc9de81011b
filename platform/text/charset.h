// One code page's conversion of single characters, the piece that every conversion API of
// the platform (the Windows functions, the locale's code conversion) is built on.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

struct Decoded {
    // Refused: the code page gives a character (a private-use stand-in for an undefined
    // byte) that a strict conversion refuses all the same.
    enum class Status { Ok, Refused, Invalid, Incomplete };
    Status status;
    // Bytes taken; for Invalid, the bytes that make up the undefined sequence.
    int consumed;
    // UTF-16 units produced (1, or 2 for a character beyond U+FFFF); 0 for Invalid and
    // Incomplete.
    int units;
    wchar_t text[2];
};

struct Encoded {
    // Exact: a mapping that converts back. BestFit: a substitute the code page offers.
    // Unmappable: no mapping. Incomplete: the input ends inside a character.
    enum class Status { Exact, BestFit, Unmappable, Incomplete };
    Status status;
    int consumed;
    int bytes;
    char text[4];
};

class Charset {
public:
    virtual ~Charset() = default;

    virtual bool IsLeadByte(unsigned char byte) const = 0;
    // The most bytes one UTF-16 unit can take, and the most one character can take.
    virtual int MaxBytesPerUnit() const = 0;
    virtual int MaxBytesPerCharacter() const = 0;
    // What stands for a character the code page lacks when the caller names nothing else.
    virtual std::string_view Replacement() const = 0;
    // What stands for an undefined byte sequence in UTF-16.
    virtual wchar_t ReplacementUnit() const = 0;
    // Whether the caller may name its own default character (UTF-8 has none).
    virtual bool TakesDefaultChar() const = 0;

    // One character from [p, end); p < end.
    virtual Decoded Decode(const unsigned char* p, const unsigned char* end) const = 0;
    // One character from [p, end); p < end. Each element holds one UTF-16 unit; an element
    // beyond U+FFFF is no character at all.
    virtual Encoded Encode(const wchar_t* p, const wchar_t* end) const = 0;

    // Converts characters with exact mappings from `from` into `to` while there is room,
    // and stops before the first one that needs more care (no exact mapping, an unfinished
    // pair); advances both. The fast path of bulk conversion.
    virtual void EncodeExactRun(const wchar_t*& from, const wchar_t* fromEnd, char*& to,
                                char* toEnd) const = 0;
};

} // namespace platform
