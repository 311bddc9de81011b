// The library's resources, each defined in a file of its own and listed in the directory.
#pragma once

#include "win/resource.h"

#include <cstddef>

namespace ixtresko {

extern const platform::res::StringEntry kStrings[];
extern const std::size_t kStringCount;

extern const platform::res::DialogTemplate kBrowserDialog;
extern const platform::res::MenuTemplate kListMenu;
extern const platform::res::IconTemplate kBrowserIcon;

} // namespace ixtresko
