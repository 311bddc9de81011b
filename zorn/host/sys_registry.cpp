// The system registry: the dictionary of the host's services.
#include "command_stack.h"
#include "dynamic_linker.h"
#include "rx_class.h"

#include <map>
#include <string>

namespace zorn {
namespace {

class SysRegistry final : public IxRxDictionary {
public:
    SysRegistry() {
        services_[L"DynamicLinker"] = &DynamicLinker::Instance();
        services_[L"ZORN_REGISTERED_COMMANDS"] = &CommandStack::Instance();
    }

    IxRxClass* classOf() const override {
        static RxClass cls(L"IxRxDictionary", RxObjectClass());
        return &cls;
    }

    // Keys are exact, as the services register them.
    IxRxObject* lookup(const wchar_t* key) const override {
        if (key == nullptr) {
            return nullptr;
        }
        const auto found = services_.find(key);
        return found == services_.end() ? nullptr : found->second;
    }

private:
    std::map<std::wstring, IxRxObject*, std::less<>> services_;
};

} // namespace
} // namespace zorn

extern "C" IxRxDictionary* ixrxSysRegistry() {
    static zorn::SysRegistry registry;
    return &registry;
}
