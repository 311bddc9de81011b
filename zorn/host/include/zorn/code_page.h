// The host's code page: what the platform's CP_ACP means, shown in SYSCODEPAGE.
#pragma once

#include <string>

namespace zorn {

// Makes `codePage` the active code page; false (and nothing changed) for one without a
// converter.
bool UseCodePage(unsigned codePage);

// "ANSI_1252" for the active code page 1252, as SYSCODEPAGE and DWGCODEPAGE spell it.
std::wstring CodePageName();

} // namespace zorn
