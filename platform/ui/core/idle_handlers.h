// Work that waits until the window system is idle, before it waits for input (the class
// library frees its temporary objects there).
#pragma once

#include <functional>

namespace platform::ui {

void AddIdleHandler(std::function<void()> handler);
void RunIdleHandlers();

} // namespace platform::ui
