// OPEN FILE and SAVE [FILE].
#pragma once

#include <string>

namespace zorn {

void RunOpen(const std::wstring& arguments);
void RunSave(const std::wstring& arguments);

} // namespace zorn
