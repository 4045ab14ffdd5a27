// A checked reference to an object or component: a pointer that reads as nullptr once its object is destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"

namespace engine {

// Ref<T> keeps a T* together with the lifetime token of the GameObject that owns it (the object
// itself for T = GameObject). get() gives nullptr once that object is destroyed, so a reference kept
// across frames never dangles. A component destroyed on its own while its object lives on is not
// seen; hold such components only where their object owns their whole life. operator-> checks
// (FH_CHECK) that the object is still there: use get() where it may be gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
    explicit Ref(T* object) { reset(object); }

    T* get() const { return ptr_ && !alive_.expired() ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        FH_CHECK(p != nullptr, "a reference used after its object was destroyed");
        return p;
    }
    explicit operator bool() const { return get() != nullptr; }
    // It was given an object, and that object has been destroyed since.
    bool lost() const { return ptr_ && alive_.expired(); }

    void reset(T* object = nullptr) {
        ptr_ = object;
        alive_ = object ? TokenOf(*object) : std::weak_ptr<const void>();
    }

private:
    static std::weak_ptr<const void> TokenOf(const T& object) {
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return object.lifetime();
        } else {
            const GameObject* owner = object.gameObject();
            return owner ? owner->lifetime() : std::weak_ptr<const void>();
        }
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace engine
