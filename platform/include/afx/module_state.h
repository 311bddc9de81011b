// The class library's module state: which library resources are taken from.
//
// The host and every module share one module state (modules run on the host's copy of the
// class library). AfxFindResourceHandle searches the current resource handle first, then the
// host's own resources.
#pragma once

#include "win/types.h"

struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    HINSTANCE m_hCurrentResourceHandle = nullptr;
};

AFX_MODULE_STATE* AfxGetModuleState();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE instance);
HINSTANCE AfxGetInstanceHandle();

// The library that holds resource `name` of `type`: the current resource handle if it has it,
// else the host's; null when neither does.
HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type);
