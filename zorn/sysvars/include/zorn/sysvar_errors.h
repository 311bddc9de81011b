// The reasons that a refused set leaves in ERRNO.
#pragma once

namespace zorn {

enum SysVarError : short {
    kSysVarOk = 0,
    kSysVarReadOnly = 20,
    kSysVarZeroNotAllowed = 21,
    kSysVarOutOfRange = 22,
    kSysVarWrongType = 23,
    kSysVarUnknownName = 24,
};

} // namespace zorn
