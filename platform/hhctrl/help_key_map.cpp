/*
 * Maps a key press to a help command with one switch and no state, so the same key and Shift
 * always give the same result.
 */
#include "help_key_map.h"

#include "win/messages.h"

namespace platform::hhctrl {

HelpCommand CommandForKey(UINT virtualKey, bool shift) {
    switch (virtualKey) {
    case VK_UP:
        return HelpCommand::LineUp;
    case VK_DOWN:
        return HelpCommand::LineDown;
    case VK_PRIOR:
        return HelpCommand::PageUp;
    case VK_NEXT:
        return HelpCommand::PageDown;
    // Shift matters just here and for Tab, where it reverses the direction; elsewhere it is
    // ignored, so Shift+Down still moves down.
    case VK_SPACE:
        return shift ? HelpCommand::PageUp : HelpCommand::PageDown;
    case VK_HOME:
        return HelpCommand::Top;
    case VK_END:
        return HelpCommand::End;
    case VK_TAB:
        return shift ? HelpCommand::PreviousLink : HelpCommand::NextLink;
    case VK_RETURN:
        return HelpCommand::Follow;
    case VK_BACK:
        return HelpCommand::Back;
    case VK_ESCAPE:
        return HelpCommand::Close;
    default:
        return HelpCommand::None;
    }
}

} // namespace platform::hhctrl
