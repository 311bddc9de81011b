/*
 * Checks the list menu and the icon of the library that the shared fixture loads. Each test looks
 * its resource up by id and asserts that it exists before reading from it.
 */
#include "resource_library.h"

#include "IxTreskoRes/resource_ids.h"
#include "win/styles.h"

#include <string>

namespace {

class ListMenuAndIcon : public ResourceLibrary {};

TEST_F(ListMenuAndIcon, FirstPopupHoldsBothSelectionCommands) {
    const platform::res::MenuTemplate* menu =
        platform::res::FindMenu(library, MAKEINTRESOURCEW(IDR_LIST_MENU));
    ASSERT_NE(menu, nullptr);
    // An empty menu stops the test here, since items[0] is read next.
    ASSERT_GE(menu->itemCount, 1u);
    const platform::res::MenuItem& popup = menu->items[0];
    ASSERT_NE(popup.flags & MF_POPUP, 0u);
    bool selectAll = false;
    bool selectNone = false;
    // The scan covers the whole pop-up, so the order of the commands is free, but an entry without
    // text fails.
    for (UINT i = 0; i < popup.itemCount; ++i) {
        const platform::res::MenuItem& item = popup.items[i];
        EXPECT_NE(std::wstring(item.text), L"");
        selectAll = selectAll || item.id == ID_SELECT_ALL;
        selectNone = selectNone || item.id == ID_SELECT_NONE;
    }
    EXPECT_TRUE(selectAll);
    EXPECT_TRUE(selectNone);
}

TEST_F(ListMenuAndIcon, IconHasAGlyph) {
    const platform::res::IconTemplate* icon =
        platform::res::FindIcon(library, MAKEINTRESOURCEW(IDI_KORVEL));
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(std::wstring(icon->glyph), L"");
    EXPECT_GE(icon->colour, 0);
    EXPECT_LE(icon->colour, 7);
}

} // namespace
