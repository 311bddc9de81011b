/*
 * Answers derivation questions by walking the base pointers up to the root; descriptors are
 * compared by address, so equal names do not match.
 */
#include "rx_class.h"

namespace zorn {

bool RxClass::isDerivedFrom(const IxRxClass* other) const {
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    return base_ != nullptr && base_->isDerivedFrom(other);
}

IxRxClass* RxObjectClass() {
    static RxClass root(L"IxRxObject", nullptr);
    return &root;
}

} // namespace zorn
