// What the help window shows and how the user moves around in it, apart from any window:
// the page laid out for the window's size, the scroll position, the marked link, and the
// pages to go back to.
#pragma once

#include "help_document.h"
#include "rendered_page.h"
#include "topic_source.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::hhctrl {

enum class HelpCommand {
    None,
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    Top,
    End,
    NextLink,
    PreviousLink,
    Follow,
    Back,
    Close
};

class HelpViewer {
public:
    // `width` and `height`: the text area in cells. A width of 0 leaves the page unlaid
    // until the first Resize gives the real one, so that a page is laid out only once.
    HelpViewer(std::unique_ptr<TopicSource> source, int width, int height);

    // Shows a topic, scrolled to its fragment ("/html/a.htm#name") if it has one, and
    // forgets the pages to go back to. False, and nothing changes, when the topic cannot
    // be read.
    bool Open(std::string_view topic);
    // Only a new width lays the page out again: it alone changes the lines.
    void Resize(int width, int height);
    // Carries out a command; false when it had nothing to do (the top already reached, no
    // link to follow, nothing to go back to). Close is for the window and does nothing here.
    bool Execute(HelpCommand command);
    // Marks the link shown at a place of the text area (row 0 is the top line shown); false
    // when no link is there.
    bool MarkLinkAt(int row, int column);

    const RenderedPage& Page() const { return page_; }
    // Changes whenever the page is laid out again, so that what shows all of it can tell
    // when it must be shown anew.
    unsigned PageVersion() const { return pageVersion_; }
    const std::u32string& Title() const { return document_.title; }
    const std::string& Topic() const { return topic_; }
    int Top() const { return top_; }
    int Height() const { return height_; }
    // The marked link's occurrence; -1 when none is marked.
    int Selected() const { return selected_; }
    // A line about the marked link: where it leads, or that it leads out of this help.
    std::u32string LinkInfo() const;

private:
    struct Place {
        std::string topic;
        int top;
        int selected;
    };

    bool Load(const std::string& topic, const std::u32string& fragment);
    void Relayout();
    void ScrollToFragment(const std::u32string& fragment);
    bool ScrollTo(int line);
    bool MoveSelection(int step);
    bool Follow();
    bool Back();
    int LastTop() const;
    void RevealSelection();
    bool IsVisible(int occurrence) const;
    const std::u32string* SelectedHref() const;

    std::unique_ptr<TopicSource> source_;
    int width_;
    int height_;
    std::string topic_;
    HelpDocument document_;
    RenderedPage page_;
    unsigned pageVersion_ = 0;
    int top_ = 0;
    int selected_ = -1;
    std::u32string pendingFragment_; // scrolled to once the page is first laid out
    bool followFailed_ = false;      // the marked link led to a page the help file lacks
    std::vector<Place> history_;
};

} // namespace platform::hhctrl
