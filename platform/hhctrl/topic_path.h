// Names of topics inside a help file, and where a link on a page leads.
//
// Names inside a help file are absolute ("/html/korvel.htm"). A link is relative to the
// page it is on; ".." never climbs above the root. Links with a scheme ("http:",
// "mailto:", "ms-its:") lead out of the help file and are never followed.
#pragma once

#include <string>
#include <string_view>

namespace platform::hhctrl {

// "html\\korvel.htm" and "/html/./korvel.htm" alike give "/html/korvel.htm"; a
// fragment or query is dropped.
std::string NormalizeTopic(std::string_view topic);

struct LinkTarget {
    enum class Kind {
        Topic,    // another place in this help file: `topic` (and perhaps `fragment`)
        Fragment, // a place on the same page: `fragment`
        External, // outside the help file: shown, never followed
        None      // an empty link
    };
    Kind kind = Kind::None;
    std::string topic;       // UTF-8, normalised
    std::u32string fragment; // without the '#', percent escapes decoded
};

LinkTarget ResolveLink(std::string_view currentTopic, std::u32string_view href);

} // namespace platform::hhctrl
