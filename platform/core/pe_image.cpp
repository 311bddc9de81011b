/*
 * Reads a PE file in memory and lists its numbered resources without copying their data. ReadImage
 * takes the section table from ReadHeaders, uses At to turn the resource directory's address into
 * a span of the file, and walks that tree through three levels: type, name, language. One entry
 * budget is shared by the whole walk. Structural damage on the way gives no image at all, while
 * entries named by strings are merely passed over.
 */
#include "pe_image.h"

#include "byte_reader.h"

namespace platform::pe {
namespace {

// A hostile directory can make every type share one huge list of names: an image whose
// directory takes more entries than this to walk is refused rather than walked for ever.
constexpr std::uint64_t kMaxDirectoryEntries = 1u << 18;

// In an entry's name this bit marks a string name; in its target it marks a further directory
// instead of a data entry. The remaining bits are an offset from the start of the resource
// directory.
constexpr std::uint32_t kHighBit = 0x80000000u;

struct Section {
    std::uint32_t address;
    std::uint32_t rawSize;
    std::uint32_t rawOffset;
};

struct Headers {
    std::uint32_t entryPoint = 0;
    std::uint32_t resourceAddress = 0;
    std::uint32_t resourceSize = 0;
    std::vector<Section> sections;
};

// Gathers the entry point, the place of the resource directory and the section table. A file
// without a resource directory still succeeds, with resourceAddress left at 0.
std::optional<Headers> ReadHeaders(const ByteReader& file) {
    const auto peOffset = file.U32(0x3C);
    // A read that yields no value compares unequal too, so a signature offset outside the file is
    // refused here.
    if (!peOffset || file.U32(*peOffset) != 0x00004550u) { // "PE\0\0"
        return std::nullopt;
    }
    // Offsets are widened to 64 bits so that sums with 32-bit values from the file cannot wrap.
    const std::uint64_t fileHeader = std::uint64_t{*peOffset} + 4;
    const auto sectionCount = file.U16(fileHeader + 2);
    const auto optionalSize = file.U16(fileHeader + 16);
    const std::uint64_t optional = fileHeader + 20;
    const auto magic = file.U16(optional);
    if (!sectionCount || !optionalSize || !magic || (*magic != 0x10B && *magic != 0x20B)) {
        return std::nullopt;
    }
    // The data directories follow the fields that PE32 and PE32+ lay out differently.
    const std::uint64_t directories = optional + (*magic == 0x10B ? 96 : 112);
    // The count is the last field before the directories: at 92 for PE32 and 108 for PE32+.
    const auto directoryCount = file.U32(directories - 4);
    Headers headers;
    headers.entryPoint = file.U32(optional + 16).value_or(0);
    constexpr std::uint32_t kResourceDirectory = 2;
    // The entry must be both counted and inside the optional header. For PE32 that takes 96 + 24 =
    // 120 bytes of header.
    if (directoryCount && *directoryCount > kResourceDirectory &&
        directories + 8 * (kResourceDirectory + 1) <= optional + *optionalSize) {
        headers.resourceAddress = file.U32(directories + 8 * kResourceDirectory).value_or(0);
        headers.resourceSize = file.U32(directories + 8 * kResourceDirectory + 4).value_or(0);
    }
    const std::uint64_t table = optional + *optionalSize;
    // Checks the whole table at once, 40 bytes a section, so the unchecked dereferences in the
    // loop have values.
    if (!file.Has(table, std::uint64_t{*sectionCount} * 40)) {
        return std::nullopt;
    }
    for (std::uint16_t i = 0; i < *sectionCount; ++i) {
        const std::uint64_t s = table + std::uint64_t{i} * 40;
        headers.sections.push_back({*file.U32(s + 12), *file.U32(s + 16), *file.U32(s + 20)});
    }
    return headers;
}

// The bytes at a relative virtual address, when they lie wholly in one section's file data.
std::optional<Bytes> At(const ByteReader& file, const Headers& headers, std::uint32_t address,
                        std::uint32_t size) {
    for (const Section& s : headers.sections) {
        // The first test keeps the subtraction from wrapping below zero.
        if (address < s.address || address - s.address >= s.rawSize) {
            continue;
        }
        const std::uint64_t within = address - s.address;
        // Section 0x1000 with 0x200 raw bytes, asked for 0x11F0: within is 0x1F0, so a size of
        // 0x10 just fits and 0x11 is refused. No later section is tried once one holds the
        // address.
        if (size > s.rawSize - within || !file.Has(std::uint64_t{s.rawOffset} + within, size)) {
            return std::nullopt;
        }
        return file.bytes.subspan(static_cast<std::size_t>(s.rawOffset + within), size);
    }
    return std::nullopt;
}

// One level of the resource directory: its entries' names and where each leads.
struct DirectoryEntry {
    std::uint32_t name;
    std::uint32_t target;
};

std::optional<std::vector<DirectoryEntry>>
ReadDirectory(const ByteReader& tree, std::uint32_t offset, std::uint64_t& budget) {
    const auto named = tree.U16(std::uint64_t{offset} + 12);
    const auto numbered = tree.U16(std::uint64_t{offset} + 14);
    if (!named || !numbered) {
        return std::nullopt;
    }
    const std::uint64_t first = std::uint64_t{offset} + 16;
    const std::uint64_t count = std::uint64_t{*named} + *numbered;
    // The count is tested against both the bytes present and the remaining budget before anything
    // is stored. The budget is passed by reference, so a directory reached twice is charged twice.
    if (!tree.Has(first, count * 8) || count > budget) {
        return std::nullopt;
    }
    budget -= count;
    std::vector<DirectoryEntry> entries;
    for (std::uint64_t i = 0; i < count; ++i) {
        entries.push_back({*tree.U32(first + 8 * i), *tree.U32(first + 8 * i + 4)});
    }
    return entries;
}

// The data of the first language under a name's directory.
std::optional<Bytes> FirstLanguage(const ByteReader& file, const Headers& headers,
                                   const ByteReader& tree, std::uint32_t nameTarget,
                                   std::uint64_t& budget) {
    // A name must lead to a directory of languages, and the first language in it must lead to
    // data, not to yet another directory.
    if ((nameTarget & kHighBit) == 0) {
        return std::nullopt;
    }
    const auto languages = ReadDirectory(tree, nameTarget & ~kHighBit, budget);
    if (!languages || languages->empty() || (languages->front().target & kHighBit) != 0) {
        return std::nullopt;
    }
    const std::uint64_t leaf = languages->front().target;
    const auto address = tree.U32(leaf);
    const auto size = tree.U32(leaf + 4);
    if (!address || !size) {
        return std::nullopt;
    }
    // Unlike the offsets inside the tree, the leaf's address is relative to the loaded image, so
    // it has to go through the section table.
    return At(file, headers, *address, *size);
}

} // namespace

bool LooksLikeImage(Bytes file) {
    return file.size() >= 2 && file[0] == 'M' && file[1] == 'Z';
}

std::optional<Image> ReadImage(Bytes bytes) {
    if (!LooksLikeImage(bytes)) {
        return std::nullopt;
    }
    const ByteReader file{bytes};
    const std::optional<Headers> headers = ReadHeaders(file);
    if (!headers) {
        return std::nullopt;
    }
    Image image;
    image.hasEntryPoint = headers->entryPoint != 0;
    // Having no resources is no error: the caller still learns whether there is an entry point.
    if (headers->resourceAddress == 0) {
        return image;
    }
    const auto section = At(file, *headers, headers->resourceAddress, headers->resourceSize);
    if (!section) {
        return std::nullopt;
    }
    const ByteReader tree{*section};
    std::uint64_t budget = kMaxDirectoryEntries;
    const auto types = ReadDirectory(tree, 0, budget);
    if (!types) {
        return std::nullopt;
    }
    for (const DirectoryEntry& type : *types) {
        // Passes over types named by strings and types that do not lead to a directory of names.
        if ((type.name & kHighBit) != 0 || (type.target & kHighBit) == 0) {
            continue;
        }
        const auto names = ReadDirectory(tree, type.target & ~kHighBit, budget);
        if (!names) {
            return std::nullopt;
        }
        for (const DirectoryEntry& name : *names) {
            // Both numbers must fit in sixteen bits, or the casts below would cut them down to
            // another resource's number.
            if ((name.name & kHighBit) != 0 || name.name > 0xFFFF || type.name > 0xFFFF) {
                continue;
            }
            const std::optional<Bytes> data =
                FirstLanguage(file, *headers, tree, name.target, budget);
            // A numbered resource whose data cannot be reached fails the whole image, so callers
            // never get a partial list.
            if (!data) {
                return std::nullopt;
            }
            // The data is a span into the caller's bytes, which must outlive the image.
            image.resources.push_back({static_cast<std::uint16_t>(type.name),
                                       static_cast<std::uint16_t>(name.name), *data});
        }
    }
    return image;
}

} // namespace platform::pe
