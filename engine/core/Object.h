#pragma once
// The base of everything the engine owns and the game can hold a handle to: game objects,
// components and authored records.
//
// Every object carries a life token. A Ref<T> keeps the token, not the object, so it reads as
// none once the object has been removed (at the end of the frame in which it was destroyed).
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
struct Life {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Components answer with their game object's name.
    virtual const std::string& name() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }
    std::uint64_t instanceId() const { return id_; }

    /// True from the call to Destroy until the object is removed.
    bool IsDestroying() const { return destroying_; }

    const std::shared_ptr<detail::Life>& life() const { return life_; }

private:
    friend class World;
    void markDestroying() { destroying_ = true; }

    std::string name_;
    std::uint64_t id_;
    bool destroying_ = false;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
