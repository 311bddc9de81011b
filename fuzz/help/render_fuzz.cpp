// Any bytes as a help page: decoded, built, laid out at a width taken from the input, and
// walked with the viewer's commands; the page must come out whole.
#include "document_builder.h"
#include "help_viewer.h"
#include "text_encoding.h"
#include "text_layout.h"
#include "platform/painter.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace platform::hhctrl;

class OnePage : public TopicSource {
public:
    explicit OnePage(std::string bytes) : bytes_(std::move(bytes)) {}
    std::optional<std::string> ReadTopic(std::string_view) const override { return bytes_; }

private:
    std::string bytes_;
};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckPage(const RenderedPage& page, int links) {
    const int lines = static_cast<int>(page.lines.size());
    for (const PageLine& line : page.lines) {
        Check(line.styles.size() == line.text.size());
    }
    for (const LinkSpan& span : page.spans) {
        Check(span.line >= 0 && span.line < lines);
        Check(span.begin >= 0 && span.begin < span.end);
        int columns = 0;
        for (const char32_t c : page.lines[static_cast<std::size_t>(span.line)].text) {
            columns += platform::ui::CharWidth(c);
        }
        Check(span.end <= columns);
        Check(span.occurrence >= 0 && span.occurrence < page.occurrences);
        Check(span.link >= 0 && span.link < links);
    }
    for (const auto& anchor : page.anchors) {
        Check(anchor.second >= 0 && anchor.second <= lines);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int width = data[0] % 200 + 1;
    const int height = data[1] % 50 + 1;
    const std::string html(reinterpret_cast<const char*>(data + 2), size - 2);

    const HelpDocument document = BuildDocument(DecodePageBytes(html));
    const RenderedPage page = LayoutDocument(document, width);
    CheckPage(page, static_cast<int>(document.links.size()));

    // A page opened before its window gives the size is laid out as the page of that size.
    HelpViewer sizedLater(std::make_unique<OnePage>(html), 0, 1);
    Check(sizedLater.Open("/html/page.htm"));
    sizedLater.Resize(width, height);
    Check(sizedLater.Page().Text() == page.Text());

    // The last bytes, read as commands, walk the page.
    HelpViewer viewer(std::make_unique<OnePage>(html), width, height);
    Check(viewer.Open("/html/page.htm"));
    const std::size_t commands = std::min<std::size_t>(size - 2, 8);
    for (std::size_t i = size - commands; i < size; ++i) {
        viewer.Execute(static_cast<HelpCommand>(data[i] % 12));
        Check(viewer.Top() >= 0);
        Check(viewer.Selected() < viewer.Page().occurrences);
        (void)viewer.LinkInfo();
    }
    return 0;
}
