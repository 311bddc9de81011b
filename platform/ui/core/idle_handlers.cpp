/*
 * Keeps a list of handlers and runs them all, in the order they were added, on each call.
 */
#include "core/idle_handlers.h"

#include <vector>

namespace platform::ui {
namespace {

std::vector<std::function<void()>>& Handlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}

} // namespace

void AddIdleHandler(std::function<void()> handler) {
    Handlers().push_back(std::move(handler));
}

void RunIdleHandlers() {
    // A handler must not add another one: growing the vector would invalidate this loop's
    // iterators.
    for (const auto& handler : Handlers()) {
        handler();
    }
}

} // namespace platform::ui
