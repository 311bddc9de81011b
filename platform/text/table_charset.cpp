/*
 * Builds lookup tables for a one- or two-byte code page from an ICU converter and then converts
 * from those tables alone. Load opens the converter, has TableBuilder fill the tables, and applies
 * any corrections last so that they override ICU. Decoding looks up pairIndex_, which sends a byte
 * either to single_ or to a row of pairs_; encoding indexes fromUnicode_ by UTF-16 unit. The
 * converter is closed when Load returns, and the const conversion methods leave the tables
 * unchanged.
 */
#include "table_charset.h"

#include "platform/utf16.h"

#include <unicode/ucnv.h>
#include <unicode/uset.h>

namespace platform {
namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

struct SetCloser {
    void operator()(USet* set) const { uset_close(set); }
};
using UnicodeSet = std::unique_ptr<USet, SetCloser>;

} // namespace

// Asks ICU once per byte, byte pair and mapped character; the tables answer from then on.
class TableBuilder {
public:
    TableBuilder(TableCharset& target, UConverter* converter)
        : target_(target), converter_(converter) {}

    bool Build() {
        UErrorCode status = U_ZERO_ERROR;
        // ICU's default callbacks put a substitute in place of what they cannot convert, which
        // would look like a real mapping. Stopping instead turns each gap into an error status
        // that the methods below can see.
        ucnv_setToUCallBack(converter_, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                            &status);
        ucnv_setFromUCallBack(converter_, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                              &status);
        if (U_FAILURE(status)) {
            return false;
        }
        // Lead bytes come first: BuildToUnicode uses pairIndex_ to decide which bytes stand alone
        // and which need a row of pairs.
        FindLeadBytes();
        BuildToUnicode();
        return BuildFromUnicode();
    }

private:
    void FindLeadBytes() {
        // The value -1 marks a byte that is no lead byte. The array starts as zeros, which would
        // make each byte a lead byte of row 0.
        target_.pairIndex_.fill(-1);
        if (ucnv_getType(converter_) != UCNV_DBCS && ucnv_getType(converter_) != UCNV_MBCS) {
            return;
        }
        UBool starters[256] = {};
        UErrorCode status = U_ZERO_ERROR;
        ucnv_getStarters(converter_, starters, &status);
        if (U_FAILURE(status)) {
            return;
        }
        for (int byte = 0x80; byte < 256; ++byte) {
            if (starters[byte]) {
                // The index is taken before the row is added, so it names the new row: the first
                // lead byte found gets 0, the next 1.
                target_.pairIndex_[byte] = static_cast<short>(target_.pairs_.size());
                target_.pairs_.emplace_back();
            }
        }
    }

    // One character from `count` bytes, or kUndefined.
    char16_t ToUnicode(const char* bytes, int count) {
        UChar out[4];
        UErrorCode status = U_ZERO_ERROR;
        // Fallback mappings are accepted as well, so bytes that ICU maps one way only still
        // decode. The flag is set on each call because FromUnicode changes it on the same
        // converter.
        ucnv_setFallback(converter_, true);
        const int32_t length = ucnv_toUChars(converter_, out, 4, bytes, count, &status);
        // A cell holds one UTF-16 unit, so a result of several units counts as undefined, just
        // like a failure.
        if (U_FAILURE(status) || length != 1 || out[0] == TableCharset::kUndefined) {
            return TableCharset::kUndefined;
        }
        return static_cast<char16_t>(out[0]);
    }

    void BuildToUnicode() {
        for (int byte = 0; byte < 256; ++byte) {
            const char single = static_cast<char>(byte);
            const short pair = target_.pairIndex_[byte];
            // A lead byte has no meaning alone, so its single cell stays undefined and its 256
            // possible trails are asked for instead.
            target_.single_[byte].unit =
                pair < 0 ? ToUnicode(&single, 1) : TableCharset::kUndefined;
            if (pair < 0) {
                continue;
            }
            for (int trail = 0; trail < 256; ++trail) {
                const char bytes[2] = {single, static_cast<char>(trail)};
                target_.pairs_[pair][trail].unit = ToUnicode(bytes, 2);
            }
        }
    }

    // Bytes for one BMP character; 0 when the converter has none in this mode.
    int FromUnicode(char16_t unit, bool fallback, char out[4]) {
        const UChar text = unit;
        UErrorCode status = U_ZERO_ERROR;
        ucnv_setFallback(converter_, fallback);
        const int32_t length = ucnv_fromUChars(converter_, out, 4, &text, 1, &status);
        // A length of 0 stands for failure too. Results longer than 2 bytes are turned down
        // because Mapping has room for two.
        return U_SUCCESS(status) && length >= 1 && length <= 2 ? length : 0;
    }

    bool BuildFromUnicode() {
        UnicodeSet mapped(uset_openEmpty());
        UErrorCode status = U_ZERO_ERROR;
        // Asking for the mapped set first limits the work to characters the converter knows. The
        // set includes fallbacks, which AddMapping then tells from exact mappings.
        ucnv_getUnicodeSet(converter_, mapped.get(), UCNV_ROUNDTRIP_AND_FALLBACK_SET, &status);
        if (U_FAILURE(status)) {
            return false;
        }
        // One entry for each UTF-16 unit, so a unit up to 0xFFFF is always a valid index. An entry
        // left at length 0 means that the character cannot be encoded.
        target_.fromUnicode_.assign(0x10000, {});
        const int32_t ranges = uset_getItemCount(mapped.get());
        for (int32_t i = 0; i < ranges; ++i) {
            UChar32 first = 0;
            UChar32 last = 0;
            status = U_ZERO_ERROR;
            if (uset_getItem(mapped.get(), i, &first, &last, nullptr, 0, &status) != 0) {
                continue; // a string item, not a range of code points
            }
            // Stops at the end of the BMP: a range from 0xFF00 to 0x1F000 adds entries only up to
            // 0xFFFF.
            for (UChar32 c = first; c <= last && c < 0x10000; ++c) {
                AddMapping(static_cast<char16_t>(c));
            }
        }
        return true;
    }

    void AddMapping(char16_t unit) {
        if (IsSurrogate(unit)) {
            return;
        }
        char out[4];
        bool bestFit = false;
        // Tried without fallbacks first. A character that converts only on the second try is
        // marked as a best fit, which keeps EncodeExactRun from passing it as exact.
        int length = FromUnicode(unit, false, out);
        if (length == 0) {
            length = FromUnicode(unit, true, out);
            bestFit = true;
        }
        if (length == 0) {
            return;
        }
        TableCharset::Mapping& mapping = target_.fromUnicode_[unit];
        mapping.length = static_cast<unsigned char>(length);
        mapping.bestFit = bestFit;
        mapping.bytes[0] = static_cast<unsigned char>(out[0]);
        mapping.bytes[1] = static_cast<unsigned char>(length == 2 ? out[1] : 0);
    }

    TableCharset& target_;
    UConverter* converter_;
};

// Works in a fixed order: open, build, correct. Failure in the first two gives null, and the
// partly filled object is destroyed with its pointer.
std::unique_ptr<TableCharset> TableCharset::Load(const char* icuName,
                                                 const CodePageCorrections* corrections) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(icuName, &status));
    // The tables hold at most two bytes a character, so a converter that may need more is refused
    // before any building.
    if (U_FAILURE(status) || !converter || ucnv_getMaxCharSize(converter.get()) > 2) {
        return nullptr;
    }
    std::unique_ptr<TableCharset> charset(new TableCharset());
    TableBuilder builder(*charset, converter.get());
    if (!builder.Build()) {
        return nullptr;
    }
    if (corrections != nullptr) {
        charset->Correct(*corrections);
    }
    return charset;
}

TableCharset::Cell& TableCharset::PairCell(unsigned char lead, unsigned char trail) {
    // The lead byte must have a row: an index of -1 would become a huge offset.
    return pairs_[static_cast<std::size_t>(pairIndex_[lead])][trail];
}

void TableCharset::Correct(const CodePageCorrections& corrections) {
    defaultUnit_ = corrections.defaultUnit;
    // A list of lead bytes replaces the whole set, so a byte missing from it loses its row. Null
    // keeps ICU's set.
    if (corrections.leadBytes != nullptr) {
        // Rows of bytes that stay lead bytes are kept; a new lead byte starts undefined.
        std::vector<ByteRow> rows;
        std::array<short, 256> index{};
        index.fill(-1);
        for (std::size_t i = 0; i < corrections.leadByteCount; ++i) {
            const unsigned char lead = corrections.leadBytes[i];
            index[lead] = static_cast<short>(rows.size());
            rows.push_back(pairIndex_[lead] >= 0
                               ? pairs_[static_cast<std::size_t>(pairIndex_[lead])]
                               : ByteRow{});
            // Clears the meaning the byte may have had alone, since Decode now treats it as the
            // first of a pair.
            single_[lead] = Cell{};
        }
        pairs_ = std::move(rows);
        pairIndex_ = index;
    }
    for (std::size_t i = 0; i < corrections.byteCount; ++i) {
        const ByteCorrection& fix = corrections.bytes[i];
        // The high byte chooses the table: 0x8140 means lead 0x81 with trail 0x40, while 0x0080
        // means the single byte 0x80. This runs after the lead bytes are replaced, because a pair
        // needs its row in the new index.
        const auto lead = static_cast<unsigned char>(fix.bytes >> 8);
        const auto trail = static_cast<unsigned char>(fix.bytes & 0xFF);
        Cell& cell = lead != 0 ? PairCell(lead, trail) : single_[trail];
        cell = Cell{fix.unit, fix.refused};
    }
    for (std::size_t i = 0; i < corrections.unitCount; ++i) {
        const UnitCorrection& fix = corrections.units[i];
        fromUnicode_[fix.unit] = Mapping{fix.length, fix.bestFit, {fix.bytes[0], fix.bytes[1]}};
    }
}

Decoded TableCharset::FromCell(const Cell& cell, int consumed) {
    if (cell.unit == kUndefined) {
        return {Decoded::Status::Invalid, consumed, 0, {}};
    }
    // A refused cell still carries its unit, so the caller can choose between using the character
    // and rejecting the bytes.
    return {cell.refused ? Decoded::Status::Refused : Decoded::Status::Ok,
            consumed,
            1,
            {static_cast<wchar_t>(cell.unit), 0}};
}

Decoded TableCharset::Decode(const unsigned char* p, const unsigned char* end) const {
    // Reads the first byte without a check, so the input must not be empty.
    const short pair = pairIndex_[*p];
    if (pair < 0) {
        return FromCell(single_[*p], 1);
    }
    if (end - p < 2) {
        return {Decoded::Status::Incomplete, 1, 0, {}};
    }
    // A zero after a lead byte is no trail byte: it stays a character of its own.
    if (p[1] == 0) {
        return {Decoded::Status::Invalid, 1, 0, {}};
    }
    return FromCell(pairs_[static_cast<std::size_t>(pair)][p[1]], 2);
}

Encoded TableCharset::Encode(const wchar_t* p, const wchar_t*) const {
    const auto unit = static_cast<unsigned long>(*p);
    // The range test comes first because wchar_t may be wider than 16 bits, and a larger value
    // would index past the table. Only one unit is read, so the end is not needed.
    if (unit > 0xFFFF || fromUnicode_[unit].length == 0) {
        return {Encoded::Status::Unmappable, 1, 0, {}};
    }
    const Mapping& mapping = fromUnicode_[unit];
    Encoded result{
        mapping.bestFit ? Encoded::Status::BestFit : Encoded::Status::Exact, 1, mapping.length, {}};
    result.text[0] = static_cast<char>(mapping.bytes[0]);
    result.text[1] = static_cast<char>(mapping.bytes[1]);
    return result;
}

void TableCharset::EncodeExactRun(const wchar_t*& from, const wchar_t* fromEnd, char*& to,
                                  char* toEnd) const {
    const wchar_t* p = from;
    char* out = to;
    // Both bytes are written on each turn whatever the length, hence the need for room for two.
    // With one byte left the run stops, even if the next character would fit.
    while (p < fromEnd && toEnd - out >= 2) {
        const auto unit = static_cast<unsigned long>(*p);
        if (unit > 0xFFFF) {
            break;
        }
        const Mapping& mapping = fromUnicode_[unit];
        if (mapping.length == 0 || mapping.bestFit) {
            break;
        }
        out[0] = static_cast<char>(mapping.bytes[0]);
        out[1] = static_cast<char>(mapping.bytes[1]);
        // Moves by the true length, so after a one-byte character the next turn overwrites the
        // spare second byte.
        out += mapping.length;
        ++p;
    }
    from = p;
    to = out;
}

} // namespace platform
