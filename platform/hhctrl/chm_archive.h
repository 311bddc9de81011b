// A compiled HTML help file (.chm), read with chmlib.
//
// chmlib trusts the file's structure: a damaged file can crash it or make it write where
// it should not. So every read runs in a child process of its own (isolated_call.h), and a
// damaged file reads as one that lacks the topic.
#pragma once

#include "topic_source.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::hhctrl {

class ChmArchive final : public TopicSource {
public:
    // Pages larger than this are taken as damage, not as help.
    static constexpr unsigned long long kMaxTopicBytes = 16ull << 20;

    // Nothing when the path names no regular file.
    static std::unique_ptr<ChmArchive> Open(const std::string& utf8Path);

    // The bytes of a topic ("/html/korvel.htm"; the name is normalised first and its case
    // does not matter). Nothing when the file is not a help file, has no such topic, or
    // cannot be read whole.
    std::optional<std::string> ReadTopic(std::string_view topic) const override;

private:
    explicit ChmArchive(std::string path) : path_(std::move(path)) {}
    std::string path_;
};

} // namespace platform::hhctrl
