/*
 * Answers a module's requests about its own loading by passing them to the one ModuleManager.
 */
#include "dynamic_linker.h"

#include "module_manager.h"
#include "rx_class.h"

IxRxClass* IxRxDynamicLinker::desc() {
    static zorn::RxClass cls(L"IxRxDynamicLinker", zorn::RxObjectClass());
    return &cls;
}

namespace zorn {

DynamicLinker& DynamicLinker::Instance() {
    static DynamicLinker linker;
    return linker;
}

IxRxClass* DynamicLinker::classOf() const {
    // Calling desc() here builds the parent class first, whichever of the two is asked for first.
    static RxClass cls(L"ZornDynamicLinker", IxRxDynamicLinker::desc());
    return &cls;
}

bool DynamicLinker::unlockModule(void* appId) {
    return ModuleManager::Instance().Unlock(appId);
}

bool DynamicLinker::registerMultiDocAware(void* appId) {
    return ModuleManager::Instance().MarkMultiDocAware(appId);
}

} // namespace zorn
