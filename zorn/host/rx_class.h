// Class descriptors of the host's runtime objects: a name and the descriptor of the base.
#pragma once

#include "ixrx.h"

#include <string>

namespace zorn {

class RxClass final : public IxRxClass {
public:
    RxClass(std::wstring name, const IxRxClass* base) : name_(std::move(name)), base_(base) {}
    const wchar_t* name() const override { return name_.c_str(); }
    // True for this class and every class it derives from.
    bool isDerivedFrom(const IxRxClass* other) const override;

private:
    std::wstring name_;
    const IxRxClass* base_;
};

// The root of every descriptor chain.
IxRxClass* RxObjectClass();

} // namespace zorn
