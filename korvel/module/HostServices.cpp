/*
 * Looks up host services in the system registry; both getters go through LookupService, whose
 * class check is what makes their static_casts valid.
 */
#include "HostServices.h"

namespace {

// The service under `key` if it is of class `wanted`.
IxRxObject* LookupService(const wchar_t* key, const IxRxClass* wanted) {
    IxRxObject* service = ixrxSysRegistry()->lookup(key);
    // A missing key and a wrong class both give null.
    if (service == nullptr || !service->classOf()->isDerivedFrom(wanted)) {
        return nullptr;
    }
    return service;
}

} // namespace

IxRxDynamicLinker* GetDynamicLinker() {
    return static_cast<IxRxDynamicLinker*>(
        LookupService(L"DynamicLinker", IxRxDynamicLinker::desc()));
}

IxEdCommandStack* GetCommandStack() {
    return static_cast<IxEdCommandStack*>(
        LookupService(L"ZORN_REGISTERED_COMMANDS", IxEdCommandStack::desc()));
}
