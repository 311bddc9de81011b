// The service under "DynamicLinker": what a module may ask about its own loading.
#pragma once

#include "ixrx.h"

namespace zorn {

class DynamicLinker final : public IxRxDynamicLinker {
public:
    static DynamicLinker& Instance();
    IxRxClass* classOf() const override;
    bool unlockModule(void* appId) override;
    bool registerMultiDocAware(void* appId) override;

private:
    DynamicLinker() = default;
};

} // namespace zorn
