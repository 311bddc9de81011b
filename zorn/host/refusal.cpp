#include "refusal.h"

#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"
#include "zorn/sysvars.h"

namespace zorn {
namespace {

int CurrentErrno() {
    ResultBuffer value;
    if (SysVars::Instance().Get(L"ERRNO", &value) != IX_RTNORM) {
        return 0;
    }
    switch (value.type) {
    case IX_RTSHORT:
        return value.shortValue;
    case IX_RTLONG:
        return value.longValue;
    default:
        return 0;
    }
}

} // namespace

void ReportRefusal(const std::wstring& name) {
    const int code = CurrentErrno();
    switch (code) {
    case 20:
        PrintHostText(text::kRefusedReadOnly, name);
        break;
    case 21:
        PrintHostText(text::kRefusedZero, name);
        break;
    case 22:
        PrintHostText(text::kRefusedRange, name);
        break;
    case 23:
        PrintHostText(text::kRefusedType, name);
        break;
    default:
        PrintHostText(text::kRefusedOther, name, code);
        break;
    }
}

} // namespace zorn
