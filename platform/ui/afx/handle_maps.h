// Which class-library object stands for which handle: permanent objects (attached by
// their owner) and temporary ones (made by FromHandle, freed once the handle is gone).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform::afx {

template <class Object, class Handle> class HandleMap {
public:
    Object* Permanent(Handle handle) const {
        const auto it = permanent_.find(Key(handle));
        return it == permanent_.end() ? nullptr : it->second;
    }
    void SetPermanent(Handle handle, Object* object) { permanent_[Key(handle)] = object; }
    void RemovePermanent(Handle handle) { permanent_.erase(Key(handle)); }

    Object* Temporary(Handle handle) const {
        const auto it = temporary_.find(Key(handle));
        return it == temporary_.end() ? nullptr : it->second.get();
    }
    Object* AddTemporary(Handle handle, std::unique_ptr<Object> object) {
        Object* raw = object.get();
        temporary_[Key(handle)] = std::move(object);
        return raw;
    }
    // Frees the temporary objects whose handle `alive` no longer accepts.
    template <class Alive> void Purge(Alive alive) {
        for (auto it = temporary_.begin(); it != temporary_.end();) {
            if (!alive(reinterpret_cast<Handle>(it->first))) {
                it = temporary_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    static std::uintptr_t Key(Handle handle) { return reinterpret_cast<std::uintptr_t>(handle); }
    std::unordered_map<std::uintptr_t, Object*> permanent_;
    std::unordered_map<std::uintptr_t, std::unique_ptr<Object>> temporary_;
};

} // namespace platform::afx
