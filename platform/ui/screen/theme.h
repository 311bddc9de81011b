// How the window system's parts look: one place for every colour and attribute.
//
// A highlight is its part's own colours reversed, so that it shows on terminals with
// colours and on those without alike.
#pragma once

#include "platform/painter.h"

namespace platform::ui::theme {

// PaintFrame fills the whole window with this style before anything else. Each cell stores both
// its colours, so the styles drawn on top, such as kFrame, kCaption and kHint, must keep the same
// White or patches show around their text.
inline constexpr CellStyle kWindow{Colour::Black, Colour::White, kAttrNone};
inline constexpr CellStyle kFrame{Colour::Blue, Colour::White, kAttrBold};
inline constexpr CellStyle kCaption{Colour::Blue, Colour::White, kAttrBold};
inline constexpr CellStyle kHint{Colour::Black, Colour::White, kAttrDim};
inline constexpr CellStyle kText{Colour::Black, Colour::White, kAttrNone};
inline constexpr CellStyle kDisabled{Colour::Black, Colour::White, kAttrDim};
inline constexpr CellStyle kField{Colour::White, Colour::Blue, kAttrNone};
inline constexpr CellStyle kFieldReadOnly{Colour::Black, Colour::Cyan, kAttrNone};
// Gives up kField's colours for those of kWindow, so a disabled field differs from the window
// around it by dim alone.
inline constexpr CellStyle kFieldDisabled{Colour::Black, Colour::White, kAttrDim};
// The colours of kField with reverse added; a change to one must be made to the other.
inline constexpr CellStyle kSelectedText{Colour::White, Colour::Blue, kAttrReverse};
inline constexpr CellStyle kButton{Colour::Black, Colour::Green, kAttrNone};
inline constexpr CellStyle kButtonDefault{Colour::Black, Colour::Green, kAttrBold};
// Keeps the bold of kButtonDefault and adds reverse, so focus shows by the reversal.
inline constexpr CellStyle kButtonFocused{Colour::Black, Colour::Green, kAttrBold | kAttrReverse};
inline constexpr CellStyle kList{Colour::Black, Colour::Cyan, kAttrNone};
inline constexpr CellStyle kListSelected{Colour::Black, Colour::Cyan, kAttrReverse};
// The caret is underlined and not reversed, as reverse already means selected: a list item can
// have either mark or both.
inline constexpr CellStyle kListCaret{Colour::Black, Colour::Cyan, kAttrUnderline | kAttrBold};
inline constexpr CellStyle kListSelectedCaret{Colour::Black, Colour::Cyan,
                                              kAttrReverse | kAttrUnderline | kAttrBold};
inline constexpr CellStyle kScrollBar{Colour::Blue, Colour::Cyan, kAttrNone};
inline constexpr CellStyle kMenu{Colour::Black, Colour::White, kAttrNone};
inline constexpr CellStyle kMenuHighlight{Colour::Black, Colour::White, kAttrReverse};
inline constexpr CellStyle kDesktop{Colour::Default, Colour::Default, kAttrNone};

} // namespace platform::ui::theme
