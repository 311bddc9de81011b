// Which class-library object stands for which handle: permanent objects (attached by
// their owner) and temporary ones (made by FromHandle, freed once the handle is gone).
//
// The permanent object asked for last is kept at hand with its handle: every message to a
// subclassed window asks for its object, mostly for the same window as the message before,
// which then needs no search. Attaching or detaching any object forgets it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform::afx {

template <class Object, class Handle> class HandleMap {
public:
    Object* Permanent(Handle handle) const {
        if (handle != lastHandle_ || handle == Handle{}) {
            const auto it = permanent_.find(Key(handle));
            lastHandle_ = handle;
            lastObject_ = it == permanent_.end() ? nullptr : it->second;
        }
        return lastObject_;
    }
    // The permanent object of `handle` if it was the one asked for last, without a search.
    Object* LastPermanent(Handle handle) const {
        return handle == lastHandle_ ? lastObject_ : nullptr;
    }
    void SetPermanent(Handle handle, Object* object) {
        permanent_[Key(handle)] = object;
        ForgetLast();
    }
    void RemovePermanent(Handle handle) {
        permanent_.erase(Key(handle));
        ForgetLast();
    }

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
    void ForgetLast() {
        lastHandle_ = Handle{};
        lastObject_ = nullptr;
    }
    std::unordered_map<std::uintptr_t, Object*> permanent_;
    std::unordered_map<std::uintptr_t, std::unique_ptr<Object>> temporary_;
    mutable Handle lastHandle_{};
    mutable Object* lastObject_ = nullptr;
};

} // namespace platform::afx
