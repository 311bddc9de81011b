/*
 * Turns the text of a link into a target, and topic names into one absolute form. ResolveLink
 * trims the link, sets aside those with a scheme, splits off fragment and query, decodes the path
 * and joins it to the folder of the current page. NormalizeTopic then settles slashes and dots, so
 * different spellings of a topic give the same name.
 */
#include "topic_path.h"

#include "text_encoding.h"

#include <vector>

namespace platform::hhctrl {

namespace {

int HexValue(char32_t c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<int>(c - 'a') + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<int>(c - 'A') + 10;
    }
    return -1;
}

// UTF-8 of a link's path, its "%XX" escapes turned into the bytes they stand for.
std::string DecodePath(std::u32string_view path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // An escape gives one raw byte, so "%C3%A9" becomes the two UTF-8 bytes of one character.
        // A '%' without two hex digits after it stays as it is.
        if (path[i] == '%' && i + 2 < path.size() && HexValue(path[i + 1]) >= 0 &&
            HexValue(path[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(path[i + 1]) * 16 + HexValue(path[i + 2])));
            i += 2;
            continue;
        }
        AppendUtf8(out, path[i]);
    }
    return out;
}

// A fragment is compared with names on the page, so its escapes are decoded too (as
// Latin-1: fragments in help files are plain words).
std::u32string DecodeFragment(std::u32string_view fragment) {
    std::u32string out;
    for (std::size_t i = 0; i < fragment.size(); ++i) {
        // Here each escape gives a whole character: "%E9" becomes U+00E9.
        if (fragment[i] == '%' && i + 2 < fragment.size() && HexValue(fragment[i + 1]) >= 0 &&
            HexValue(fragment[i + 2]) >= 0) {
            out.push_back(
                static_cast<char32_t>(HexValue(fragment[i + 1]) * 16 + HexValue(fragment[i + 2])));
            i += 2;
            continue;
        }
        out.push_back(fragment[i]);
    }
    return out;
}

bool HasScheme(std::u32string_view href) {
    const std::size_t colon = href.find(':');
    if (colon == std::u32string_view::npos || colon == 0) {
        return false;
    }
    // A character that no scheme may hold, such as '/' or '#', settles the matter, so "a/b:c" and
    // "#x:y" are links inside the file. Digits and signs may not come first.
    for (std::size_t i = 0; i < colon; ++i) {
        const char32_t c = href[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other)) {
            return false;
        }
    }
    return true;
}

std::u32string_view Trim(std::u32string_view text) {
    const auto isSpace = [](char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view Folder(std::string_view topic) {
    const std::size_t slash = topic.rfind('/');
    // Keeps the slash so that a relative path can be appended directly: "/html/a.htm" gives
    // "/html/". A name without a slash gives an empty folder.
    return slash == std::string_view::npos ? std::string_view{} : topic.substr(0, slash + 1);
}

} // namespace

std::string NormalizeTopic(std::string_view topic) {
    topic = topic.substr(0, topic.find_first_of("#?"));
    std::vector<std::string> parts;
    std::string part;
    // Empty parts and "." vanish, and ".." removes the part before it, or nothing at the root:
    // "/html/../../a.htm" gives "/a.htm".
    const auto finishPart = [&] {
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (const char c : topic) {
        if (c == '/' || c == '\\') {
            finishPart();
        } else {
            part.push_back(c);
        }
    }
    // The last part has no slash after it that would finish it.
    finishPart();
    std::string out;
    for (const auto& p : parts) {
        out += '/';
        out += p;
    }
    return out.empty() ? "/" : out;
}

LinkTarget ResolveLink(std::string_view currentTopic, std::u32string_view href) {
    href = Trim(href);
    LinkTarget target;
    if (href.empty()) {
        return target;
    }
    if (HasScheme(href)) {
        target.kind = LinkTarget::Kind::External;
        return target;
    }
    std::u32string_view path = href;
    // The fragment is split off first, because a '?' after the '#' belongs to it and not to a
    // query.
    if (const std::size_t hash = href.find('#'); hash != std::u32string_view::npos) {
        target.fragment = DecodeFragment(href.substr(hash + 1));
        path = href.substr(0, hash);
    }
    path = path.substr(0, path.find('?'));
    if (path.empty()) {
        // A link that is just "#" or just a query leads nowhere.
        target.kind = target.fragment.empty() ? LinkTarget::Kind::None : LinkTarget::Kind::Fragment;
        return target;
    }
    const std::string decoded = DecodePath(path);
    // The path is not empty here and each step of the decoding adds at least one byte, so front()
    // is valid. The test sees decoded text, so "%2Fa.htm" counts as absolute.
    const bool absolute = decoded.front() == '/' || decoded.front() == '\\';
    target.kind = LinkTarget::Kind::Topic;
    target.topic = NormalizeTopic(absolute ? decoded : std::string(Folder(currentTopic)) + decoded);
    return target;
}

} // namespace platform::hhctrl
