// Lines of the host's automation protocol for a test's script, with the control or command
// named by its id; each line ends in its line feed.
#pragma once

#include <string>
#include <vector>

namespace korvel::test {

std::string Click(int id);
std::string RightClick(int id);
// Exactly these items of list box `id` selected, as with clicks and Ctrl-clicks; none
// selected when `items` is empty.
std::string Select(int id, const std::vector<int>& items = {});
// A command of the open pop-up menu.
std::string Menu(int command);

} // namespace korvel::test
