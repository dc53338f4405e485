#pragma once
// Ref<T>: a weak handle to an engine object. It reads as none once the object has been removed,
// so a stored reference can always be tested before use. Copying is cheap (one shared count).
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { reset(object); }
    Ref(T& object) { reset(&object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        reset(other.get());
    }

    T* get() const { return (life_ && life_->object) ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset(T* object = nullptr) {
        pointer_ = object;
        life_ = object ? static_cast<const Object*>(object)->life() : nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

/// Whether a raw pointer still names a live object; for code that holds a pointer inside a frame.
inline bool IsAlive(const Object* object) { return object != nullptr && !object->IsDestroying(); }

}  // namespace engine
