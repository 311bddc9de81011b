// ixedGetVar, ixedSetVar and zorn_free over the host's variables.
#include "ixed.h"
#include "zorn/host_string.h"
#include "zorn/sysvars.h"

extern "C" int ixedGetVar(const wchar_t* name, ResultBuffer* value) {
    if (name == nullptr || value == nullptr) {
        return IX_RTERROR;
    }
    return zorn::SysVars::Instance().Get(name, value);
}

// A null argument is turned away before `value` is dereferenced, without reaching the variable
// table.
extern "C" int ixedSetVar(const wchar_t* name, const ResultBuffer* value) {
    if (name == nullptr || value == nullptr) {
        return IX_RTERROR;
    }
    return zorn::SysVars::Instance().Set(name, *value);
}

// Pairs with AllocHostString, from which BufferFromValue takes the strings it hands out.
extern "C" void zorn_free(void* memory) {
    zorn::FreeHostString(memory);
}
