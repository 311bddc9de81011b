/*
 * Keeps the state of reading a help file: the current topic, its document, the page laid out from
 * it, the scroll position, the marked link and the places to return to. Load reads and parses a
 * topic, Relayout turns the document into lines for the current width, and the commands then move
 * top_ and selected_ over those lines. Nothing is laid out while the width is 0, so a viewer made
 * that way needs a Resize before its page has lines. After each layout or move, top_ lies between
 * 0 and LastTop().
 */
#include "help_viewer.h"

#include "document_builder.h"
#include "text_encoding.h"
#include "text_layout.h"
#include "topic_path.h"

#include <algorithm>
#include <utility>

namespace platform::hhctrl {

HelpViewer::HelpViewer(std::unique_ptr<TopicSource> source, int width, int height)
    : source_(std::move(source)), width_(std::max(width, 0)), height_(std::max(height, 1)) {}

bool HelpViewer::Open(std::string_view topic) {
    const std::size_t hash = topic.find('#');
    const std::u32string fragment =
        hash == std::string_view::npos ? std::u32string{} : DecodePageBytes(topic.substr(hash + 1));
    // Without a '#', hash is npos and substr takes the whole topic. For "/html/a.htm#name" Load
    // gets "/html/a.htm" and "name".
    if (!Load(std::string(topic.substr(0, hash)), fragment)) {
        return false;
    }
    history_.clear();
    return true;
}

void HelpViewer::Resize(int width, int height) {
    // At least 1, so the first Resize after a width of 0 always counts as a new width and lays the
    // page out.
    const int newWidth = std::max(width, 1);
    height_ = std::max(height, 1);
    if (newWidth != width_) {
        width_ = newWidth;
        Relayout();
        // The exchange empties the pending fragment, so that later resizes do not jump back to it.
        ScrollToFragment(std::exchange(pendingFragment_, {}));
    } else {
        top_ = std::clamp(top_, 0, LastTop());
    }
    RevealSelection();
}

bool HelpViewer::Execute(HelpCommand command) {
    // A failure message lasts until the next command other than Follow, or until another link is
    // marked by a click; Follow sets the flag itself.
    if (command != HelpCommand::Follow) {
        followFailed_ = false;
    }
    switch (command) {
    case HelpCommand::LineUp:
        return ScrollTo(top_ - 1);
    case HelpCommand::LineDown:
        return ScrollTo(top_ + 1);
    case HelpCommand::PageUp:
        return ScrollTo(top_ - height_);
    case HelpCommand::PageDown:
        return ScrollTo(top_ + height_);
    case HelpCommand::Top:
        return ScrollTo(0);
    case HelpCommand::End:
        return ScrollTo(LastTop());
    case HelpCommand::NextLink:
        return MoveSelection(1);
    case HelpCommand::PreviousLink:
        return MoveSelection(-1);
    case HelpCommand::Follow:
        return Follow();
    case HelpCommand::Back:
        return Back();
    case HelpCommand::None:
    case HelpCommand::Close:
        break;
    }
    return false;
}

bool HelpViewer::MarkLinkAt(int row, int column) {
    const int line = top_ + row;
    for (const LinkSpan& span : page_.spans) {
        if (span.line == line && column >= span.begin && column < span.end) {
            selected_ = span.occurrence;
            followFailed_ = false;
            return true;
        }
    }
    return false;
}

std::u32string HelpViewer::LinkInfo() const {
    const std::u32string* href = SelectedHref();
    if (href == nullptr) {
        return {};
    }
    const LinkTarget target = ResolveLink(topic_, *href);
    switch (target.kind) {
    case LinkTarget::Kind::Topic:
        return (followFailed_ ? U"Not in this help file: " : U"Link to ") +
               DecodePageBytes(target.topic) +
               (target.fragment.empty() ? U"" : U"#" + target.fragment);
    case LinkTarget::Kind::Fragment:
        return (followFailed_ ? U"Not on this page: #" : U"Link to #") + target.fragment;
    case LinkTarget::Kind::External:
        return U"Outside this help, not followed: " + *href;
    case LinkTarget::Kind::None:
        break;
    }
    return {};
}

bool HelpViewer::Load(const std::string& topic, const std::u32string& fragment) {
    // The topic is read before any member changes, so a failed Load leaves the current page, mark
    // and position intact. Open and Follow rely on this.
    const auto bytes = source_->ReadTopic(topic);
    if (!bytes) {
        return false;
    }
    topic_ = NormalizeTopic(topic);
    document_ = BuildDocument(DecodePageBytes(*bytes));
    top_ = 0;
    selected_ = -1;
    if (width_ == 0) {
        pendingFragment_ = fragment;
        return true;
    }
    Relayout();
    ScrollToFragment(fragment);
    return true;
}

void HelpViewer::ScrollToFragment(const std::u32string& fragment) {
    if (!fragment.empty()) {
        // A fragment that is not found gives a negative line, which ScrollTo clamps to the top of
        // the page. Follow checks for that itself when the link stays on the page.
        ScrollTo(page_.AnchorLine(fragment));
    }
}

void HelpViewer::Relayout() {
    page_ = LayoutDocument(document_, width_);
    ++pageVersion_;
    // Comes after page_ is replaced, because LastTop() counts the new lines. A wider page may have
    // fewer of them, leaving the old top past the end.
    top_ = std::clamp(top_, 0, LastTop());
    if (selected_ >= page_.occurrences) {
        selected_ = -1;
    }
}

bool HelpViewer::ScrollTo(int line) {
    const int top = std::clamp(line, 0, LastTop());
    if (top == top_) {
        return false;
    }
    top_ = top;
    return true;
}

bool HelpViewer::MoveSelection(int step) {
    int next = -1;
    // Stepping from a mark that was scrolled out of sight would throw the user back to it, so such
    // a mark is ignored and the search starts at the screen.
    if (selected_ >= 0 && IsVisible(selected_)) {
        next = selected_ + step;
    } else {
        // Start from what the user sees: the first link on the screen going forward, the
        // last one going back.
        for (int o = 0; o < page_.occurrences; ++o) {
            const int line = page_.FirstLineOf(o);
            if (step > 0 ? line >= top_ : line < top_ + height_) {
                next = o;
                if (step > 0) {
                    break;
                }
            }
        }
    }
    // There is no wrapping: past the first or last link the mark stays where it is.
    if (next < 0 || next >= page_.occurrences) {
        return false;
    }
    selected_ = next;
    RevealSelection();
    return true;
}

bool HelpViewer::Follow() {
    const std::u32string* href = SelectedHref();
    if (href == nullptr) {
        return false;
    }
    const LinkTarget target = ResolveLink(topic_, *href);
    // Taken before Load, which overwrites all three members. It goes into the history only when
    // the link was followed. Load also replaces the document that href points into, so href must
    // not be used after it.
    const Place here{topic_, top_, selected_};
    bool followed = false;
    if (target.kind == LinkTarget::Kind::Topic) {
        followed = Load(target.topic, target.fragment);
    } else if (target.kind == LinkTarget::Kind::Fragment) {
        const int line = page_.AnchorLine(target.fragment);
        followed = line >= 0;
        if (followed) {
            top_ = std::clamp(line, 0, LastTop());
            selected_ = -1;
        }
    }
    // An external link is not counted as failed, since LinkInfo has its own text for it.
    followFailed_ = !followed && target.kind != LinkTarget::Kind::External;
    if (followed) {
        history_.push_back(here);
    }
    return followed;
}

bool HelpViewer::Back() {
    if (history_.empty()) {
        return false;
    }
    const Place place = history_.back();
    history_.pop_back();
    // A place on the current topic needs no reading or layout. Another topic is loaded without a
    // fragment, because the saved top replaces the position anyway.
    if (place.topic != topic_ && !Load(place.topic, {})) {
        return false;
    }
    // The window may have changed size since the place was saved, so its top is clamped to the
    // present layout.
    top_ = std::clamp(place.top, 0, LastTop());
    selected_ = place.selected < page_.occurrences ? place.selected : -1;
    return true;
}

// The pointer leads into document_ and holds until the next Load. It is null when no link is
// marked or the link's index is out of range.
const std::u32string* HelpViewer::SelectedHref() const {
    const int link = selected_ < 0 ? -1 : page_.LinkOf(selected_);
    if (link < 0 || static_cast<std::size_t>(link) >= document_.links.size()) {
        return nullptr;
    }
    return &document_.links[static_cast<std::size_t>(link)];
}

// The top at which the last line sits on the bottom row: 100 lines at height 20 give 80. A page
// shorter than the window gives 0, never a negative value, which std::clamp needs as its upper
// bound.
int HelpViewer::LastTop() const {
    return std::max(0, static_cast<int>(page_.lines.size()) - height_);
}

bool HelpViewer::IsVisible(int occurrence) const {
    const int line = page_.FirstLineOf(occurrence);
    return line >= top_ && line < top_ + height_;
}

void HelpViewer::RevealSelection() {
    if (selected_ < 0 || IsVisible(selected_)) {
        return;
    }
    const int line = page_.FirstLineOf(selected_);
    top_ = std::clamp(line < top_ ? line : line - height_ + 1, 0, LastTop());
}

} // namespace platform::hhctrl
