/*
 * Converts between wide text and a code page's bytes through the charset it holds. Both directions
 * loop until the input ends, the output lacks room or a character has no conversion, then report
 * how far they got in each buffer. Positions move past whole characters only, so a caller can go
 * on from them with more input or a fresh buffer.
 */
#include "code_page_codecvt.h"

#include <cstring>

namespace platform {
namespace {

const unsigned char* Bytes(const char* p) {
    return reinterpret_cast<const unsigned char*>(p);
}

} // namespace

CodePageCodecvt::result CodePageCodecvt::do_out(state_type&, const intern_type* from,
                                                const intern_type* fromEnd,
                                                const intern_type*& fromNext, extern_type* to,
                                                extern_type* toEnd, extern_type*& toNext) const {
    result outcome = ok;
    while (from < fromEnd) {
        // This stops at a full buffer as well as at a difficult character; the single step below
        // finds out which it was.
        charset_.EncodeExactRun(from, fromEnd, to, toEnd);
        if (from == fromEnd) {
            break;
        }
        const Encoded encoded = charset_.Encode(from, fromEnd);
        if (encoded.status == Encoded::Status::Incomplete) {
            outcome = partial;
            break;
        }
        if (encoded.status != Encoded::Status::Exact) {
            outcome = error;
            break;
        }
        if (encoded.bytes > toEnd - to) {
            outcome = partial;
            break;
        }
        std::memcpy(to, encoded.text, static_cast<std::size_t>(encoded.bytes));
        to += encoded.bytes;
        from += encoded.consumed;
    }
    fromNext = from;
    toNext = to;
    return outcome;
}

CodePageCodecvt::result CodePageCodecvt::do_in(state_type&, const extern_type* from,
                                               const extern_type* fromEnd,
                                               const extern_type*& fromNext, intern_type* to,
                                               intern_type* toEnd, intern_type*& toNext) const {
    result outcome = ok;
    while (from < fromEnd) {
        const Decoded decoded = charset_.Decode(Bytes(from), Bytes(fromEnd));
        if (decoded.status == Decoded::Status::Incomplete) {
            outcome = partial;
            break;
        }
        // Refused passes like Ok here, and do_length counts it the same way.
        if (decoded.status == Decoded::Status::Invalid) {
            outcome = error;
            break;
        }
        // A character beyond U+FFFF gives two units: with room for one, nothing is written and
        // `from` stays at its first byte.
        if (decoded.units > toEnd - to) {
            outcome = partial;
            break;
        }
        for (int i = 0; i < decoded.units; ++i) {
            *to++ = decoded.text[i];
        }
        from += decoded.consumed;
    }
    fromNext = from;
    toNext = to;
    return outcome;
}

CodePageCodecvt::result CodePageCodecvt::do_unshift(state_type&, extern_type* to, extern_type*,
                                                    extern_type*& toNext) const {
    toNext = to;
    // Tells the caller that no closing bytes are needed.
    return noconv;
}

// 1 promises one byte for each character, 0 a varying width.
int CodePageCodecvt::do_encoding() const noexcept {
    return charset_.MaxBytesPerCharacter() == 1 ? 1 : 0;
}

// Measures the bytes that give at most `max` units, without splitting a character: with `max` 1, a
// four-byte UTF-8 character needs two units, so the result is 0.
int CodePageCodecvt::do_length(state_type&, const extern_type* from, const extern_type* fromEnd,
                               std::size_t max) const {
    const extern_type* p = from;
    std::size_t units = 0;
    while (p < fromEnd) {
        const Decoded decoded = charset_.Decode(Bytes(p), Bytes(fromEnd));
        const bool mapped =
            decoded.status == Decoded::Status::Ok || decoded.status == Decoded::Status::Refused;
        if (!mapped || units + static_cast<std::size_t>(decoded.units) > max) {
            break;
        }
        units += static_cast<std::size_t>(decoded.units);
        p += decoded.consumed;
    }
    return static_cast<int>(p - from);
}

} // namespace platform
