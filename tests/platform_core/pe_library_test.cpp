// Resource-only PE libraries, read as data: their resources through the platform's calls,
// and damaged or hostile files refused without a read outside them.
#include "pe_image.h"
#include "pe_resources.h"
#include "win/library.h"
#include "win/resource.h"
#include "win/styles.h"

#include "korvel_test/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector rather than an error, so callers must check
// the size.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Without KORVEL_BIN the path is the bare file name, which is then looked up in the working
// directory.
fs::path BrowserLibrary() {
    const char* bin = std::getenv("KORVEL_BIN");
    return fs::path(bin != nullptr ? bin : "") / "IxTreskoRes.dll";
}

class PeLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // The load below names the file without a path, so the folder has to be set first.
        platform::SetHostModuleFolder(CORE_FIXTURE_DIR);
        library = LoadLibraryW(L"PeFixture.dll");
        ASSERT_NE(library, nullptr);
    }
    void TearDown() override {
        FreeLibrary(library);
        platform::SetHostModuleFolder(nullptr);
    }
    HMODULE library = nullptr;
};

TEST_F(PeLibrary, TextsAreUtf16UnitsOfTheirBlock) {
    wchar_t buffer[32];
    EXPECT_EQ(LoadStringW(library, 1, buffer, 32), 5);
    EXPECT_STREQ(buffer, L"first");
    // "Grüße " and U+1F600 as its two surrogates.
    ASSERT_EQ(LoadStringW(library, 17, buffer, 32), 8);
    // Six units of text and one pair make the length of 8. For the pair, 0x1F600 - 0x10000 =
    // 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
    EXPECT_EQ(std::wstring(buffer, 6), L"Gr\u00FC\u00DFe ");
    EXPECT_EQ(buffer[6], wchar_t{0xD83D});
    EXPECT_EQ(buffer[7], wchar_t{0xDE00});
    // Texts are stored in blocks of sixteen ids. Id 2 shares its block with 1, and 16 shares one
    // with 17, so both blocks exist and only the slot is empty: that too must count as no text.
    EXPECT_EQ(LoadStringW(library, 2, buffer, 32), 0);
    EXPECT_EQ(LoadStringW(library, 16, buffer, 32), 0);
}

TEST_F(PeLibrary, APlainDialogTemplateWithAFontDecodes) {
    const platform::res::DialogTemplate* dialog =
        platform::res::FindDialog(library, MAKEINTRESOURCEW(7));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(std::wstring(dialog->caption), L"Plain");
    EXPECT_EQ(dialog->x, 10);
    EXPECT_EQ(dialog->cy, 50);
    EXPECT_NE(dialog->style & WS_CAPTION, 0u);
    ASSERT_EQ(dialog->itemCount, 3u);
    const platform::res::DialogItem* items = dialog->items;
    EXPECT_EQ(std::wstring(items[0].className), L"Static");
    EXPECT_EQ(std::wstring(items[0].text), L"Name:");
    EXPECT_EQ(items[0].id, 100);
    EXPECT_EQ(std::wstring(items[1].className), L"Edit");
    EXPECT_EQ(items[1].cy, 12);
    EXPECT_NE(items[1].style & ES_AUTOHSCROLL, 0u);
    // The resource compiler keeps other class names in capitals; class names are not
    // case-sensitive.
    EXPECT_EQ(wcscasecmp(items[2].className, L"OwnClass"), 0) << items[2].className;
    EXPECT_EQ(std::wstring(items[2].text), L"Own");
}

TEST_F(PeLibrary, MenusNestWithTheirSeparators) {
    const platform::res::MenuTemplate* menu = platform::res::FindMenu(library, MAKEINTRESOURCEW(8));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->itemCount, 2u);
    // The popup holds a command, a separator and a second popup with one command. Where each level
    // ends matters: a decoder that missed the end of the inner one would put the item with id 3 in
    // the popup instead of at the top.
    const platform::res::MenuItem& popup = menu->items[0];
    EXPECT_NE(popup.flags & MF_POPUP, 0u);
    ASSERT_EQ(popup.itemCount, 3u);
    EXPECT_EQ(popup.items[0].id, 1u);
    EXPECT_NE(popup.items[1].flags & MF_SEPARATOR, 0u);
    ASSERT_EQ(popup.items[2].itemCount, 1u);
    EXPECT_EQ(std::wstring(popup.items[2].items[0].text), L"Two");
    EXPECT_EQ(menu->items[1].id, 3u);
    EXPECT_EQ(std::wstring(menu->items[1].text), L"Top");
}

TEST_F(PeLibrary, HasNoCodeToCall) {
    EXPECT_EQ(GetProcAddress(library, "DllMain"), nullptr);
    // The error is read straight after the failing call, before another call can replace it.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_EQ(GetModuleHandleW(L"PeFixture.dll"), library);
}

// Holds the bytes of a real library, from which the tests make damaged copies. They go either
// straight to the reader in memory or, through Load, to a file that LoadLibraryW opens by its full
// path.
class PeFile : public ::testing::Test {
protected:
    void SetUp() override {
        sound = ReadBytes(BrowserLibrary());
        // A missing library fails here with its path. The size also lets the helpers below index
        // the fixed header fields without a check of their own.
        ASSERT_GT(sound.size(), 1024u) << BrowserLibrary();
    }

    // Loads `bytes` as a library file of a new name; the handle, or null.
    HMODULE Load(const std::vector<std::uint8_t>& bytes) {
        // The count gives each load a fresh name, so a module loaded earlier cannot answer for the
        // new bytes.
        const fs::path path = folder / ("Spoilt" + std::to_string(++loads) + ".dll");
        WriteBytes(path, bytes);
        return LoadLibraryW(path.wstring().c_str());
    }

    // Reads a little-endian value; at + 3 must lie in the file. The top byte is made unsigned
    // before its shift, since a byte of 0x80 or more shifted by 24 does not fit an int.
    std::uint32_t U32(std::size_t at) const {
        return sound[at] | sound[at + 1] << 8 | sound[at + 2] << 16 |
               static_cast<std::uint32_t>(sound[at + 3]) << 24;
    }
    // The DOS header keeps the offset of the PE signature at 0x3C.
    std::uint32_t PeOffset() const { return U32(0x3C); }

    // Where the resource section's data starts in the file.
    std::size_t ResourceSection() const {
        // The signature takes four bytes.
        const std::size_t fileHeader = PeOffset() + 4;
        // The section table follows the 20-byte file header and the optional header, whose size is
        // the 16-bit field at offset 16 of the file header.
        const std::size_t sections =
            fileHeader + 20 + (sound[fileHeader + 16] | sound[fileHeader + 17] << 8);
        // Section headers are 40 bytes each. The walk is bounded by the file's size and not by the
        // section count, and gives 0 when no name matches.
        for (std::size_t s = sections; s + 40 <= sound.size(); s += 40) {
            if (std::string(reinterpret_cast<const char*>(&sound[s]), 5) == ".rsrc") {
                // Offset 20 of a section header is the file position of its data, not its address
                // in memory.
                return U32(s + 20);
            }
        }
        return 0;
    }

    int loads = 0;

    // The undamaged bytes; tests change copies, so each damage is judged alone.
    std::vector<std::uint8_t> sound;
    korvel::test::TempFolder folder;
};

// Whatever the reader gives must lie in the file and decode without reading beyond it.
void ExpectContained(const std::vector<std::uint8_t>& file) {
    // A refusal is a valid outcome for damaged bytes. An accepted image must point into the
    // caller's vector, which therefore has to stay alive and unchanged while the image is used.
    const std::optional<platform::pe::Image> image = platform::pe::ReadImage(file);
    if (!image) {
        return;
    }
    for (const platform::pe::RawResource& r : image->resources) {
        EXPECT_GE(r.data.data(), file.data());
        EXPECT_LE(r.data.data() + r.data.size(), file.data() + file.size());
    }
    const platform::pe::Resources resources(*image);
    const platform::res::Directory& dir = resources.directory();
    for (std::size_t i = 0; i < dir.stringCount; ++i) {
        // wcslen runs until it meets a terminator, so a text without one would be read past its
        // end here. No text decoded from the file can have as many units as the file has bytes.
        EXPECT_LT(std::wcslen(dir.strings[i].text), file.size());
    }
}

TEST_F(PeFile, TheBrowserLibraryHoldsExactlyItsResources) {
    const std::optional<platform::pe::Image> image = platform::pe::ReadImage(sound);
    ASSERT_TRUE(image.has_value());
    EXPECT_FALSE(image->hasEntryPoint);
    std::vector<std::pair<int, int>> found;
    for (const platform::pe::RawResource& r : image->resources) {
        found.emplace_back(r.type, r.id);
    }
    // Icon images, the menu, the dialog, six string blocks (250 to 358), the icon group.
    const std::vector<std::pair<int, int>> expected = {{3, 1},  {3, 2},  {4, 177}, {5, 344},
                                                       {6, 16}, {6, 17}, {6, 20},  {6, 21},
                                                       {6, 22}, {6, 23}, {14, 345}};
    // The order counts as well as the content. A text's block is id / 16 + 1, so 250 lies in block
    // 16 and 358 in block 23.
    EXPECT_EQ(found, expected);
}

TEST_F(PeFile, EveryCutOfTheFileIsReadWithinIt) {
    // Starts with the empty file and stops one byte short of the whole one.
    for (std::size_t size = 0; size < sound.size(); ++size) {
        ExpectContained(std::vector<std::uint8_t>(sound.begin(), sound.begin() + size));
    }
}

// Every byte of the headers, the section table and the resource directory set to values that
// point nowhere, far away or at the start again.
TEST_F(PeFile, EveryDamagedHeaderOrDirectoryByteIsReadWithinTheFile) {
    // The range starts at the file's first byte and ends 0x200 bytes into the resource section, or
    // at the end of a shorter file.
    const std::size_t directoryEnd = std::min<std::size_t>(sound.size(), ResourceSection() + 0x200);
    for (std::size_t at = 0; at < directoryEnd; ++at) {
        for (const std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::vector<std::uint8_t> file = sound;
            file[at] = value;
            ExpectContained(file);
        }
    }
}

// The first type leads back to the root: its names are the types again, and their languages
// too, which lead nowhere that holds data.
TEST_F(PeFile, ADirectoryThatLeadsBackToItselfIsRefused) {
    const std::size_t root = ResourceSection();
    ASSERT_NE(root, 0u);
    std::vector<std::uint8_t> file = sound;
    // A directory has a 16-byte header, then entries of a 4-byte name or id and a 4-byte target.
    // This is the target of the first entry.
    const std::size_t firstTarget = root + 16 + 4;
    file[firstTarget] = 0x00;
    file[firstTarget + 1] = 0x00;
    file[firstTarget + 2] = 0x00;
    // The bytes form 0x80000000: the top bit marks a subdirectory, and the remaining offset of 0,
    // counted from the start of the section, is the root itself.
    file[firstTarget + 3] = 0x80;
    EXPECT_FALSE(platform::pe::ReadImage(file).has_value());
    EXPECT_EQ(Load(file), nullptr);
}

TEST_F(PeFile, AnImageWithCodeIsRefused) {
    std::vector<std::uint8_t> file = sound;
    // The entry point's address lies 16 bytes into the optional header, after the 4-byte signature
    // and the 20-byte file header. The two bytes set below turn zero into 0x1000.
    const std::size_t entryPoint = PeOffset() + 4 + 20 + 16;
    file[entryPoint] = 0x00;
    file[entryPoint + 1] = 0x10;
    EXPECT_EQ(Load(file), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT));
    // The unchanged bytes load by the same route, so the refusal above comes from the entry point
    // alone. The local handle hides the member of the same name, hence this->.
    const HMODULE sound = Load(this->sound);
    EXPECT_NE(sound, nullptr);
    FreeLibrary(sound);
}

TEST_F(PeFile, NotAnImageIsRefused) {
    // The first two texts end before offset 0x3C, where the PE offset would be; the third is long
    // enough but starts with MM instead of MZ.
    for (const std::string& text :
         std::vector<std::string>{"MZ", "MZ this is no library\n", std::string(4096, 'M')}) {
        EXPECT_EQ(Load({text.begin(), text.end()}), nullptr) << text.substr(0, 24);
    }
}

} // namespace
