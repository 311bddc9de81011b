// The resources of a resource-only PE library, decoded from their binary formats (string
// table blocks, DIALOG and DIALOGEX templates, MENU templates, icon groups) into the
// platform's resource directory. Decoding checks every length and count against the data:
// a resource that does not decode is left out, the others stay usable.
#pragma once

#include "pe_image.h"
#include "win/resource.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform::pe {

class Resources {
public:
    explicit Resources(const Image& image);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const res::Directory& directory() const { return directory_; }

private:
    struct Dialog {
        res::DialogTemplate tmpl{};
        std::vector<res::DialogItem> items;
    };
    struct Menu {
        res::MenuTemplate tmpl{};
        std::deque<std::vector<res::MenuItem>> levels;
    };

    const wchar_t* Keep(std::wstring text);
    void AddStrings(std::uint16_t block, Bytes data);
    bool AddDialog(std::uint16_t id, Bytes data);
    bool AddMenu(std::uint16_t id, Bytes data);
    void AddIcon(std::uint16_t id, Bytes group, const Image& image);

    // Deques: what they hold never moves, so the directory can point into them.
    std::deque<std::wstring> texts_;
    std::vector<res::StringEntry> strings_;
    std::deque<Dialog> dialogs_;
    std::deque<Menu> menus_;
    std::deque<res::IconTemplate> icons_;
    std::vector<res::Entry> entries_;
    res::Directory directory_{};
};

} // namespace platform::pe
