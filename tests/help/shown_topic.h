// What the browser and its help window show in a dump, for the tests that ask for help.
#pragma once

#include "dump.h"

#include <string>

namespace helptest {

inline const std::string kBrowserCaption = "Korvel - System Variables";

// The help window is on top with the browser's topic in its page, which has the focus.
void ExpectBrowsersTopic(const dialogtest::Dump& dump);

} // namespace helptest
