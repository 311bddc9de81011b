/*
 * Turns the code in ERRNO into a message about a refused value. It reads the variable at the time
 * of the call, so report before another operation changes it.
 */
#include "refusal.h"

#include "ixed.h"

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
    // Short and long results are both accepted; a failed read or another type gives 0.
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
    case IX_SETVAR_READONLY:
        PrintHostText(text::kRefusedReadOnly, name);
        break;
    case IX_SETVAR_ZERO:
        PrintHostText(text::kRefusedZero, name);
        break;
    case IX_SETVAR_RANGE:
        PrintHostText(text::kRefusedRange, name);
        break;
    case IX_SETVAR_TYPE:
        PrintHostText(text::kRefusedType, name);
        break;
    // A code without its own wording is printed as a number.
    default:
        PrintHostText(text::kRefusedOther, name, code);
        break;
    }
}

} // namespace zorn
