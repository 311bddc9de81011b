// A list box with LBS_NOTIFY on a notifying parent, for the conformance tests of the list box.
#pragma once

#include "desktop.h"
#include "notifying_parent.h"

#include "win/controls.h"
#include "win/messages.h"
#include "win/window.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace conformance {

class ListBoxTest : public testing::Test {
protected:
    // A list of the given items; `rows` > 0 makes it exactly that many items high.
    void Make(DWORD style,
              std::initializer_list<const wchar_t*> items = {L"beta", L"alpha", L"Gamma", L"delta",
                                                             L"alphabet"},
              int rows = 0) {
        parent = CreateWindowExW(0, NotifyingParentClass(), L"Conformance", WS_POPUP | WS_VISIBLE,
                                 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent, nullptr);
        list =
            CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | notifyStyle | style, 0, 0,
                            300, 200, parent, reinterpret_cast<HMENU>(kChildId), nullptr, nullptr);
        ASSERT_NE(list, nullptr);
        for (const wchar_t* item : items) {
            Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        if (rows > 0) {
            // Items are pixels high on Windows and a cell on the stand-in: the height is
            // counted in items, so that a page is as long on both.
            const RECT first = ItemRect(0);
            MoveWindow(list, 0, 0, 300, rows * (first.bottom - first.top), TRUE);
        }
        ClearNotifications();
    }
    void TearDown() override { DestroyWindow(parent); }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(list, message, wParam, lParam);
    }
    std::wstring Item(int index) {
        wchar_t text[64] = {};
        Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }
    RECT ItemRect(int index) {
        RECT rect{};
        Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    // The client point in the middle of an item.
    POINT ItemCentre(int index) {
        const RECT rect = ItemRect(index);
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // The selected items: LB_GETSELITEMS's, or LB_GETCURSEL's in a single-selection list.
    std::vector<int> Selected() {
        const LRESULT count = Send(LB_GETSELCOUNT);
        if (count == LB_ERR) {
            const LRESULT current = Send(LB_GETCURSEL);
            return current == LB_ERR ? std::vector<int>{} : std::vector<int>{int(current)};
        }
        std::vector<int> items(static_cast<std::size_t>(count) + 1, -1);
        const LRESULT got = Send(LB_GETSELITEMS, static_cast<WPARAM>(items.size()),
                                 reinterpret_cast<LPARAM>(items.data()));
        items.resize(static_cast<std::size_t>(got < 0 ? 0 : got));
        return items;
    }

    Desktop desktop;
    DWORD notifyStyle = LBS_NOTIFY; // taken by Make
    HWND parent = nullptr;
    HWND list = nullptr;
};

} // namespace conformance
