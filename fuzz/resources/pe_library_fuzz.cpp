// A resource library as a hostile file: read, decode, and every decoded text, dialog and
// menu walked to its end.
#include "pe_image.h"
#include "pe_resources.h"

#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace {

// Adds up text lengths through all submenus. An item with a count of 0 ends the recursion without
// its items pointer being read. wcslen reads up to the terminator, so a text that lacks one shows
// as a read out of bounds under a sanitizer.
std::size_t Walk(const platform::res::MenuItem* items, UINT count) {
    std::size_t n = 0;
    for (UINT i = 0; i < count; ++i) {
        n += std::wcslen(items[i].text) + Walk(items[i].items, items[i].itemCount);
    }
    return n;
}

// The type decides how data is cast. Whatever is neither dialog nor menu is read as an icon, so
// the directory must hold no fourth kind.
std::size_t Walk(const platform::res::Entry& e) {
    if (e.type == RT_DIALOG) {
        const auto* d = static_cast<const platform::res::DialogTemplate*>(e.data);
        std::size_t n = std::wcslen(d->caption);
        for (UINT i = 0; i < d->itemCount; ++i) {
            n += std::wcslen(d->items[i].className) + std::wcslen(d->items[i].text);
        }
        return n;
    }
    if (e.type == RT_MENU) {
        const auto* m = static_cast<const platform::res::MenuTemplate*>(e.data);
        return Walk(m->items, m->itemCount);
    }
    return std::wcslen(static_cast<const platform::res::IconTemplate*>(e.data)->glyph);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<platform::pe::Image> image = platform::pe::ReadImage({data, size});
    if (!image) {
        return 0;
    }
    const platform::pe::Resources resources(*image);
    const platform::res::Directory& dir = resources.directory();
    std::size_t total = 0;
    for (std::size_t i = 0; i < dir.stringCount; ++i) {
        total += std::wcslen(dir.strings[i].text);
    }
    for (std::size_t i = 0; i < dir.entryCount; ++i) {
        total += Walk(dir.entries[i]);
    }
    // Making the result depend on total keeps the optimiser from dropping the walks as unused.
    return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
