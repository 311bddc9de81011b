// A top-level test window with a scripted display, and controls made in it.
#pragma once

#include "message_log.h"
#include "scripted_display.h"

#include <gtest/gtest.h>

namespace uitest {

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        SetHook(nullptr);
        parent = CreateWindowExW(0, LoggerClass(), L"Test", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0,
                                 60, 20, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent, nullptr);
    }
    void TearDown() override {
        SetHook(nullptr);
        DestroyWindow(parent);
    }
    HWND Control(const wchar_t* className, int id, DWORD style, int x, int y, int width, int height,
                 DWORD exStyle = 0, const wchar_t* text = L"") {
        return CreateWindowExW(
            exStyle, className, text, style | WS_CHILD | WS_VISIBLE, x, y, width, height, parent,
            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    }
    // The notification codes that control `id` sent to the parent, in order.
    std::vector<int> Notifications(int id) const {
        std::vector<int> codes;
        for (const LoggedMessage& m : Messages(WM_COMMAND)) {
            if (m.window == parent && LOWORD(m.wParam) == id) {
                codes.push_back(HIWORD(m.wParam));
            }
        }
        return codes;
    }

    ScriptedDisplay display;
    HWND parent = nullptr;
};

} // namespace uitest
