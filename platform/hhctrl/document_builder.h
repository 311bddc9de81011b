// Turns HTML into the blocks of a help page.
//
// Block elements (headings, paragraphs, lists, definition lists, quotations, pre, rules,
// tables) become blocks; inline elements become styles of text runs; white space collapses
// as a browser collapses it, except in pre. Links keep their targets; names and ids become
// anchors. Tags that are unknown, unclosed or misnested are forgiven: every input gives a
// document.
#pragma once

#include "help_document.h"

#include <string_view>

namespace platform::hhctrl {

HelpDocument BuildDocument(std::u32string_view html);

} // namespace platform::hhctrl
