// Shortcuts for the tests: HTML in UTF-8 to laid-out text in UTF-8.
#pragma once

#include "document_builder.h"
#include "rendered_page.h"
#include "text_encoding.h"
#include "text_layout.h"

#include <string>
#include <string_view>

namespace help_test {

inline platform::hhctrl::RenderedPage Render(std::string_view html, int width) {
    using namespace platform::hhctrl;
    return LayoutDocument(BuildDocument(DecodePageBytes(html)), width);
}

inline std::string RenderText(std::string_view html, int width) {
    return platform::hhctrl::ToUtf8(Render(html, width).Text());
}

} // namespace help_test
