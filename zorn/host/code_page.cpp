/*
 * Switches the host's code page and then stores the resulting name in SYSCODEPAGE, which is left
 * alone when the switch is refused.
 */
#include "zorn/code_page.h"

#include "select_code_page.h"
#include "win/codepage.h"
#include "zorn/sysvars.h"

namespace zorn {

bool UseCodePage(unsigned codePage) {
    if (!SelectCodePage(codePage)) {
        return false;
    }
    const std::wstring name = CodePageName();
    ResultBuffer value;
    value.type = IX_RTSTR;
    value.text = const_cast<wchar_t*>(name.c_str());
    SysVars::Instance().SetByHost(L"SYSCODEPAGE", value);
    return true;
}

std::wstring CodePageName() {
    return L"ANSI_" + std::to_wstring(GetACP());
}

} // namespace zorn
