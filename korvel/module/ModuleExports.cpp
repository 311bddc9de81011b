// The module's two exports, under their plain names.
#include "ModuleEntry.h"

// Hands the handlers' results back to the host, so a resource library that fails to load is
// reported as IXRX_RET_ERROR.
extern "C" KORVEL_EXPORT std::uint32_t ixrxEntryPoint(std::uint32_t message, void* appId) {
    switch (message) {
    case IXRX_INIT_APP_MSG:
        return OnLoadMessage(appId);
    case IXRX_UNLOAD_APP_MSG:
        return OnUnloadMessage();
    default:
        return IXRX_RET_OK;
    }
}

extern "C" KORVEL_EXPORT std::uint32_t ixrxGetApiVersion(std::uint32_t value) {
    return GetApiVersion(value);
}
