/*
 * Builds single script lines from numbers, each ended by a line feed, so that lines can be joined
 * as they are.
 */
#include "korvel_test/automation_script.h"

namespace korvel::test {

std::string Click(int id) {
    return "click " + std::to_string(id) + "\n";
}

std::string RightClick(int id) {
    return "rclick " + std::to_string(id) + "\n";
}

std::string Select(int id, const std::vector<int>& items) {
    // Select(5, {0, 2}) gives "select 5 0 2", and no items leave just "select 5".
    std::string line = "select " + std::to_string(id);
    for (const int item : items) {
        line += " " + std::to_string(item);
    }
    return line + "\n";
}

std::string Menu(int command) {
    return "menu " + std::to_string(command) + "\n";
}

} // namespace korvel::test
