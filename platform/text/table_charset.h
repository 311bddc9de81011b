// A single- or double-byte code page held as tables, built once from an ICU converter and
// corrected where the real platform's tables differ, so that converting one character is a
// table lookup.
#pragma once

#include "charset.h"
#include "code_page_corrections.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {

class TableCharset final : public Charset {
public:
    // Null when ICU has no converter of that name or it is not a byte-table code page.
    // Without corrections the tables are ICU's alone.
    static std::unique_ptr<TableCharset> Load(const char* icuName,
                                              const CodePageCorrections* corrections);

    bool IsLeadByte(unsigned char byte) const override { return pairIndex_[byte] >= 0; }
    int MaxBytesPerUnit() const override { return pairs_.empty() ? 1 : 2; }
    int MaxBytesPerCharacter() const override { return MaxBytesPerUnit(); }
    std::string_view Replacement() const override { return "?"; }
    wchar_t ReplacementUnit() const override { return defaultUnit_; }
    bool TakesDefaultChar() const override { return true; }
    Decoded Decode(const unsigned char* p, const unsigned char* end) const override;
    Encoded Encode(const wchar_t* p, const wchar_t* end) const override;
    void EncodeExactRun(const wchar_t*& from, const wchar_t* fromEnd, char*& to,
                        char* toEnd) const override;

private:
    // No code page maps a byte to this noncharacter.
    static constexpr char16_t kUndefined = 0xFFFF;
    struct Mapping {
        unsigned char length = 0;
        bool bestFit = false;
        unsigned char bytes[2] = {0, 0};
    };
    struct Cell {
        char16_t unit = kUndefined;
        bool refused = false;
    };
    using ByteRow = std::array<Cell, 256>;

    TableCharset() = default;
    void Correct(const CodePageCorrections& corrections);
    Cell& PairCell(unsigned char lead, unsigned char trail);
    static Decoded FromCell(const Cell& cell, int consumed);

    ByteRow single_{};
    std::array<short, 256> pairIndex_{};
    std::vector<ByteRow> pairs_;
    std::vector<Mapping> fromUnicode_;
    char16_t defaultUnit_ = u'?';

    friend class TableBuilder;
};

} // namespace platform
