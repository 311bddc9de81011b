// What the browser and its help window show in a dump, for the tests that ask for help.
#pragma once

#include "korvel_test/dump.h"

#include <string>

namespace helptest {

inline const std::string kBrowserCaption = "Korvel - System Variables";

// The line that closes the help window as its user does: Escape in the stand-in's viewer;
// the system's viewer on Windows takes no Escape, and closes with Alt+F4 as any window.
#ifdef _WIN32
inline const std::string kCloseHelp = "key Alt+F4\n";
#else
inline const std::string kCloseHelp = "key Escape\n";
#endif

// The help window is on top with the browser's topic in its page, which has the focus.
void ExpectBrowsersTopic(const korvel::test::Dump& dump);

} // namespace helptest
