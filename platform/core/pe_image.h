// A PE image (a Windows DLL) read as data: the resources it holds, found through its section
// table and resource directory. Every offset and size in the file is checked before it is
// used, so that a damaged or hostile file gives "no image", never a read outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::pe {

using Bytes = std::span<const std::uint8_t>;

// One resource: its numeric type and name and its data, of the first language it is given
// in. Resources with string types or names are left out: the platform finds them by number.
struct RawResource {
    std::uint16_t type;
    std::uint16_t id;
    Bytes data;
};

struct Image {
    bool hasEntryPoint = false;
    std::vector<RawResource> resources;
};

// True when `file` begins as a PE image does ("MZ"), whether or not the rest is sound.
bool LooksLikeImage(Bytes file);

// The image's resources, pointing into `file`; nullopt when `file` is no sound PE image.
std::optional<Image> ReadImage(Bytes file);

} // namespace platform::pe
