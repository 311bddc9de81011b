#include "pe_resources.h"

#include "byte_reader.h"
#include "win/styles.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <string_view>

namespace platform::pe {
namespace {

constexpr std::uint16_t kIcon = 3;
constexpr std::uint16_t kMenu = 4;
constexpr std::uint16_t kDialog = 5;
constexpr std::uint16_t kString = 6;
constexpr std::uint16_t kGroupIcon = 14;

// Menus nest no deeper than a person can follow; deeper ones are refused.
constexpr int kMaxMenuDepth = 8;

// Reads a resource template front to back; after the first failed read every read fails.
class Cursor {
public:
    explicit Cursor(Bytes data) : reader_{data} {}

    bool ok() const { return ok_; }
    std::uint64_t at() const { return at_; }

    std::uint8_t Byte() { return Take<std::uint8_t>(reader_.U8(at_), 1); }
    std::uint16_t Word() { return Take<std::uint16_t>(reader_.U16(at_), 2); }
    std::uint32_t Dword() { return Take<std::uint32_t>(reader_.U32(at_), 4); }
    short Short() { return static_cast<short>(Word()); }

    void Skip(std::uint64_t size) {
        if (!reader_.Has(at_, size)) {
            ok_ = false;
        }
        at_ += ok_ ? size : 0;
    }
    // Templates align their items on four bytes from the template's start.
    void AlignDword() { Skip((4 - at_ % 4) % 4); }

    // UTF-16 units up to the terminating zero, one unit an element.
    std::wstring String() {
        std::wstring text;
        for (std::uint16_t unit = Word(); ok_ && unit != 0; unit = Word()) {
            text.push_back(static_cast<wchar_t>(unit));
        }
        return text;
    }
    // `count` UTF-16 units, not terminated.
    std::wstring Units(std::uint16_t count) {
        std::wstring text;
        for (std::uint16_t i = 0; ok_ && i < count; ++i) {
            text.push_back(static_cast<wchar_t>(Word()));
        }
        return ok_ ? text : std::wstring();
    }

    // A field that is empty (0), a number (0xFFFF then the number) or a string.
    struct NameOrNumber {
        std::wstring name;
        std::uint16_t number = 0;
    };
    NameOrNumber NameOrOrdinal() {
        const auto first = reader_.U16(at_);
        if (first == 0x0000) {
            Skip(2);
            return {};
        }
        if (first == 0xFFFF) {
            Skip(2);
            return {std::wstring(), Word()};
        }
        return {String(), 0};
    }

private:
    template <class T> T Take(std::optional<T> value, int size) {
        if (!ok_ || !value) {
            ok_ = false;
            return T{};
        }
        at_ += size;
        return *value;
    }

    ByteReader reader_;
    std::uint64_t at_ = 0;
    bool ok_ = true;
};

// The standard control classes, which a template names by number or by name in any case
// (class names are not case-sensitive), in the spelling the window system registers.
std::wstring ClassName(const Cursor::NameOrNumber& cls) {
    static constexpr std::array<std::wstring_view, 6> kClasses = {
        L"Button", L"Edit", L"Static", L"ListBox", L"ScrollBar", L"ComboBox"};
    if (cls.number >= 0x80 && cls.number < 0x80 + kClasses.size()) {
        return std::wstring(kClasses[cls.number - 0x80]);
    }
    const auto sameName = [&](std::wstring_view known) {
        return std::equal(
            known.begin(), known.end(), cls.name.begin(), cls.name.end(),
            [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
    };
    for (const std::wstring_view known : kClasses) {
        if (sameName(known)) {
            return std::wstring(known);
        }
    }
    return cls.name;
}

// An icon's text form, for displays that show characters: the "Glyph" and "Colour" text
// chunks of a PNG image. Colours are named as the eight terminal colours.
struct TextForm {
    std::wstring glyph;
    short colour = -1;
};

short ColourNumber(std::string_view name) {
    static constexpr std::array<std::string_view, 8> kColours = {
        "black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"};
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        if (kColours[i] == name) {
            return static_cast<short>(i);
        }
    }
    return -1;
}

std::optional<TextForm> PngTextForm(Bytes image) {
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                               '\r', '\n', 0x1A, '\n'};
    if (image.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), image.begin())) {
        return std::nullopt;
    }
    TextForm form;
    std::uint64_t at = kSignature.size();
    while (at + 12 <= image.size()) {
        const std::uint64_t length = std::uint64_t{image[at]} << 24 | image[at + 1] << 16 |
                                     image[at + 2] << 8 | image[at + 3];
        if (length > image.size() - at - 12) {
            break;
        }
        const std::string_view type(reinterpret_cast<const char*>(&image[at + 4]), 4);
        const std::string_view data(reinterpret_cast<const char*>(&image[at + 8]),
                                    static_cast<std::size_t>(length));
        if (type == "tEXt") {
            const std::size_t zero = data.find('\0');
            const std::string_view key = data.substr(0, zero);
            const std::string_view value =
                zero == std::string_view::npos ? std::string_view() : data.substr(zero + 1);
            if (key == "Glyph") {
                // Latin-1, as PNG text is: each byte is its own character.
                form.glyph.assign(value.begin(), value.end());
                for (wchar_t& c : form.glyph) {
                    c = static_cast<wchar_t>(static_cast<unsigned char>(c));
                }
            } else if (key == "Colour") {
                form.colour = ColourNumber(value);
            }
        } else if (type == "IEND") {
            break;
        }
        at += 12 + length;
    }
    if (form.glyph.empty()) {
        return std::nullopt;
    }
    return form;
}

} // namespace

Resources::Resources(const Image& image) {
    for (const RawResource& r : image.resources) {
        switch (r.type) {
        case kString:
            AddStrings(r.id, r.data);
            break;
        case kDialog:
            AddDialog(r.id, r.data);
            break;
        case kMenu:
            AddMenu(r.id, r.data);
            break;
        case kGroupIcon:
            AddIcon(r.id, r.data, image);
            break;
        default:
            break;
        }
    }
    directory_ = {strings_.data(), strings_.size(), entries_.data(), entries_.size()};
}

const wchar_t* Resources::Keep(std::wstring text) {
    return texts_.emplace_back(std::move(text)).c_str();
}

// A block holds sixteen strings, each its length in units and then the units; an empty one
// is no string. Block b holds the numbers (b - 1) * 16 to (b - 1) * 16 + 15.
void Resources::AddStrings(std::uint16_t block, Bytes data) {
    if (block == 0) {
        return;
    }
    Cursor in(data);
    for (UINT i = 0; i < 16; ++i) {
        const std::uint16_t length = in.Word();
        std::wstring text = in.Units(length);
        if (!in.ok()) {
            return;
        }
        if (length > 0) {
            strings_.push_back({(UINT{block} - 1) * 16 + i, Keep(std::move(text))});
        }
    }
}

bool Resources::AddDialog(std::uint16_t id, Bytes data) {
    Cursor in(data);
    const bool extended = ByteReader{data}.U32(0) == 0xFFFF0001u;
    Dialog& dialog = dialogs_.emplace_back();
    res::DialogTemplate& t = dialog.tmpl;
    if (extended) {
        in.Skip(8); // version, signature, help id
        t.exStyle = in.Dword();
        t.style = in.Dword();
    } else {
        t.style = in.Dword();
        t.exStyle = in.Dword();
    }
    const std::uint16_t count = in.Word();
    t.x = in.Short();
    t.y = in.Short();
    t.cx = in.Short();
    t.cy = in.Short();
    in.NameOrOrdinal(); // menu
    in.NameOrOrdinal(); // window class
    t.caption = Keep(in.String());
    if ((t.style & DS_SETFONT) != 0) {
        in.Skip(extended ? 6 : 2); // size, and weight, italic and character set
        in.String();
    }
    for (std::uint16_t i = 0; i < count && in.ok(); ++i) {
        in.AlignDword();
        res::DialogItem item{};
        if (extended) {
            in.Skip(4); // help id
            item.exStyle = in.Dword();
            item.style = in.Dword();
        } else {
            item.style = in.Dword();
            item.exStyle = in.Dword();
        }
        item.x = in.Short();
        item.y = in.Short();
        item.cx = in.Short();
        item.cy = in.Short();
        item.id = extended ? static_cast<WORD>(in.Dword()) : in.Word();
        item.className = Keep(ClassName(in.NameOrOrdinal()));
        item.text = Keep(in.NameOrOrdinal().name);
        in.Skip(in.Word()); // creation data
        dialog.items.push_back(item);
    }
    if (!in.ok()) {
        dialogs_.pop_back();
        return false;
    }
    t.items = dialog.items.data();
    t.itemCount = static_cast<UINT>(dialog.items.size());
    entries_.push_back({RT_DIALOG, id, &t});
    return true;
}

namespace {

constexpr std::uint16_t kPopupFlag = 0x0010;
constexpr std::uint16_t kEndFlag = 0x0080;

// One level of a MENU template: items up to the one marked as the last, pop-ups with their
// own levels after them.
bool ReadMenuLevel(Cursor& in, int depth, std::vector<res::MenuItem>& items,
                   std::deque<std::vector<res::MenuItem>>& levels,
                   std::deque<std::wstring>& texts) {
    if (depth > kMaxMenuDepth) {
        return false;
    }
    for (;;) {
        const std::uint16_t flags = in.Word();
        res::MenuItem item{};
        item.flags = flags & ~kEndFlag;
        item.id = (flags & kPopupFlag) != 0 ? 0 : in.Word();
        item.text = texts.emplace_back(in.String()).c_str();
        if (!in.ok()) {
            return false;
        }
        if ((flags & kPopupFlag) != 0) {
            std::vector<res::MenuItem> children;
            if (!ReadMenuLevel(in, depth + 1, children, levels, texts)) {
                return false;
            }
            const std::vector<res::MenuItem>& kept = levels.emplace_back(std::move(children));
            item.items = kept.data();
            item.itemCount = static_cast<UINT>(kept.size());
        } else if (item.id == 0 && item.text[0] == 0) {
            item.flags |= MF_SEPARATOR;
        }
        items.push_back(item);
        if ((flags & kEndFlag) != 0) {
            return true;
        }
    }
}

} // namespace

bool Resources::AddMenu(std::uint16_t id, Bytes data) {
    Cursor in(data);
    const std::uint16_t version = in.Word();
    const std::uint16_t headerSize = in.Word();
    if (!in.ok() || version != 0) {
        return false; // MENUEX templates are not read
    }
    in.Skip(headerSize);
    Menu& menu = menus_.emplace_back();
    std::vector<res::MenuItem> bar;
    if (!ReadMenuLevel(in, 0, bar, menu.levels, texts_)) {
        menus_.pop_back();
        return false;
    }
    const std::vector<res::MenuItem>& kept = menu.levels.emplace_back(std::move(bar));
    menu.tmpl = {kept.data(), static_cast<UINT>(kept.size())};
    entries_.push_back({RT_MENU, id, &menu.tmpl});
    return true;
}

// A group lists its images, fourteen bytes each, the last two the image's number; the first
// image with a text form gives the icon's. An icon without one still loads, and shows
// nothing.
void Resources::AddIcon(std::uint16_t id, Bytes group, const Image& image) {
    Cursor in(group);
    in.Skip(4); // reserved, type
    const std::uint16_t count = in.Word();
    TextForm form;
    for (std::uint16_t i = 0; i < count && in.ok() && form.glyph.empty(); ++i) {
        in.Skip(12);
        const std::uint16_t imageId = in.Word();
        for (const RawResource& r : image.resources) {
            if (in.ok() && r.type == kIcon && r.id == imageId && form.glyph.empty()) {
                form = PngTextForm(r.data).value_or(TextForm{});
            }
        }
    }
    if (!in.ok()) {
        return;
    }
    res::IconTemplate& icon = icons_.emplace_back();
    icon.glyph = Keep(std::move(form.glyph));
    icon.colour = form.colour;
    entries_.push_back({RT_GROUP_ICON, id, &icon});
}

} // namespace platform::pe
