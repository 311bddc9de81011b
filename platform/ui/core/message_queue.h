// The thread's queue of posted messages.
#pragma once

#include "win/messages.h"

#include <functional>

namespace platform::ui {

// Handles posted messages in order until the queue is empty or `stop` says so (checked
// after each one). A handler that keeps posting cannot hold the loop for ever: after a
// large number of messages the rest waits for the next call.
void HandlePostedMessages(const std::function<bool()>& stop = {});
bool QuitPosted();
bool TakePostedMessage(MSG& msg, bool remove);

} // namespace platform::ui
