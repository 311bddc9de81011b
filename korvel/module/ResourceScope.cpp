/*
 * Swaps the module state's resource handle on construction and restores the saved one on
 * destruction, so scopes can nest.
 */
#include "ResourceScope.h"

#include "ModuleState.h"

ResourceScope::ResourceScope()
    : resourceHandle(resourceLibrary),
      previousHandle(AfxGetModuleState()->m_hCurrentResourceHandle) {
    AfxGetModuleState()->m_hCurrentResourceHandle = resourceHandle;
}

ResourceScope::~ResourceScope() {
    AfxGetModuleState()->m_hCurrentResourceHandle = previousHandle;
}
