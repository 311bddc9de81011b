// Little-endian reads from a block of bytes that fail instead of reading past its end.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform::pe {

// Only views the bytes, so their owner must outlive the reader.
struct ByteReader {
    std::span<const std::uint8_t> bytes;

    bool Has(std::uint64_t offset, std::uint64_t size) const {
        // The offset is tested first so that the subtraction cannot wrap, and no sum is formed
        // that could overflow. With 10 bytes, offset 8 and size 4, 4 <= 2 fails.
        return offset <= bytes.size() && size <= bytes.size() - offset;
    }
    std::optional<std::uint8_t> U8(std::uint64_t offset) const {
        if (!Has(offset, 1)) {
            return std::nullopt;
        }
        return bytes[offset];
    }
    std::optional<std::uint16_t> U16(std::uint64_t offset) const {
        if (!Has(offset, 2)) {
            return std::nullopt;
        }
        return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
    }
    std::optional<std::uint32_t> U32(std::uint64_t offset) const {
        if (!Has(offset, 4)) {
            return std::nullopt;
        }
        // Each byte is made unsigned before its shift: as an int, 0x80 shifted by 24 would reach
        // the sign bit. Bytes 78 56 34 12 give 0x12345678.
        return static_cast<std::uint32_t>(bytes[offset]) |
               static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
               static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
               static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
    }
};

} // namespace platform::pe
