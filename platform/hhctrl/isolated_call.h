// Runs a piece of work in a child process and takes back the bytes it gives.
//
// For libraries that crash or scribble on memory when given damaged input: whatever the
// work does to its own process, the caller's stays whole. The work must not need anything
// but memory and files (the child has the caller's memory as it was, and ends with _exit,
// so no buffers are flushed twice and no exit handlers run).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace platform::hhctrl {

// Nothing when the work gives nothing, gives more than `maxBytes`, or its process dies.
std::optional<std::string> RunIsolated(const std::function<std::optional<std::string>()>& work,
                                       std::size_t maxBytes);

} // namespace platform::hhctrl
