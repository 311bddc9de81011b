// MODULES and UNLOAD NAME.
#pragma once

#include <string>

namespace zorn {

void RunModules(const std::wstring& arguments);
void RunUnload(const std::wstring& arguments);

} // namespace zorn
