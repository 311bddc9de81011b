// What the browser and its help window show in a dump, for the tests that ask for help.
#pragma once

#include "korvel_test/dump.h"

#include <string>

namespace helptest {

inline const std::string kBrowserCaption = "Korvel - System Variables";

// The help window is on top with the browser's topic in its page, which has the focus.
void ExpectBrowsersTopic(const korvel::test::Dump& dump);

} // namespace helptest
