/*
 * Holds one process-wide pair of handles, created on first use, for the program and for the module
 * that resources come from. Both start as the program's handle, and only the resource handle has a
 * setter here.
 */
#include "afx/module_state.h"

#include "win/library.h"
#include "win/resource.h"

namespace {

AFX_MODULE_STATE& State() {
    static AFX_MODULE_STATE state = [] {
        AFX_MODULE_STATE s;
        s.m_hCurrentInstanceHandle = GetModuleHandleW(nullptr);
        s.m_hCurrentResourceHandle = s.m_hCurrentInstanceHandle;
        return s;
    }();
    return state;
}

} // namespace

AFX_MODULE_STATE* AfxGetModuleState() {
    return &State();
}

HINSTANCE AfxGetResourceHandle() {
    return State().m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE instance) {
    State().m_hCurrentResourceHandle = instance;
}

HINSTANCE AfxGetInstanceHandle() {
    return State().m_hCurrentInstanceHandle;
}

HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type) {
    const HINSTANCE current = AfxGetResourceHandle();
    // The current resource module wins over the program when both hold the resource; a null one is
    // passed over.
    if (current != nullptr && FindResourceW(current, name, type) != nullptr) {
        return current;
    }
    const HINSTANCE host = AfxGetInstanceHandle();
    if (FindResourceW(host, name, type) != nullptr) {
        return host;
    }
    return nullptr;
}
