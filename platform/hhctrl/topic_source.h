// Where the help viewer takes its pages from: a help file, or pages a test supplies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::hhctrl {

class TopicSource {
public:
    virtual ~TopicSource() = default;
    // The bytes of a topic by its name inside the help file; nothing when it has none.
    virtual std::optional<std::string> ReadTopic(std::string_view topic) const = 0;
};

} // namespace platform::hhctrl
