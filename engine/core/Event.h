#pragma once
// Event<Args...>: a multicast callback with the semantics of a C# delegate.
//
// - Handlers run in subscription order over a copy of the list taken when the event is raised,
//   so a handler may subscribe or unsubscribe (itself or others) during a raise; the change
//   takes effect from the next raise.
// - The same handler may be added twice and then runs twice; a removal takes off its last copy.
// - Member handlers are (object, member function) pairs and are removed by that identity.
//   Anonymous handlers (lambdas) are removed by the id Add returned.
// - A handler whose object is an engine Object that has been removed is skipped, never called.
// - Raising with no subscribers does nothing.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Id = std::uint64_t;
    using Function = std::function<void(Args...)>;

    template <class T>
    Id Add(T* object, void (T::*method)(Args...)) {
        auto handler = std::make_shared<Handler>();
        handler->object = object;
        handler->hasMethod = true;
        static_assert(sizeof(method) <= sizeof(handler->method));
        std::memcpy(handler->method.data(), &method, sizeof(method));
        handler->call = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        if constexpr (std::is_base_of_v<Object, T>) handler->life = static_cast<const Object*>(object)->life();
        return Push(std::move(handler));
    }

    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) {
        std::array<unsigned char, 16> key{};
        std::memcpy(key.data(), &method, sizeof(method));
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            const Handler& h = **it;
            if (h.hasMethod && h.object == object && h.method == key) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    /// An anonymous handler; keep the id to remove it.
    Id Add(Function function) {
        auto handler = std::make_shared<Handler>();
        handler->call = std::move(function);
        return Push(std::move(handler));
    }

    /// An anonymous handler tied to an owner: skipped once the owner is gone, removable by owner.
    Id Add(const Object* owner, Function function) {
        auto handler = std::make_shared<Handler>();
        handler->object = owner;
        handler->life = owner->life();
        handler->call = std::move(function);
        return Push(std::move(handler));
    }

    /// Runs once at the next raise, then removes itself.
    Id AddOnce(Function function) {
        auto ids = std::make_shared<Id>(0);
        *ids = Add([this, ids, function = std::move(function)](Args... args) {
            Remove(*ids);
            function(std::forward<Args>(args)...);
        });
        return *ids;
    }

    void Remove(Id id) {
        std::erase_if(handlers_, [id](const auto& h) { return h->id == id; });
    }

    /// Removes every handler tied to this object (member or owned anonymous handlers).
    void RemoveAll(const void* object) {
        std::erase_if(handlers_, [object](const auto& h) { return h->object == object; });
    }

    void Clear() { handlers_.clear(); }
    bool HasSubscribers() const { return !handlers_.empty(); }
    std::size_t Count() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        const auto snapshot = handlers_;
        for (const auto& handler : snapshot) {
            if (handler->life && handler->life->object == nullptr) continue;
            handler->call(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Handler {
        Id id = 0;
        const void* object = nullptr;
        bool hasMethod = false;
        std::array<unsigned char, 16> method{};
        std::shared_ptr<detail::Life> life;
        Function call;
    };

    Id Push(std::shared_ptr<Handler> handler) {
        handler->id = nextId_++;
        const Id id = handler->id;
        handlers_.push_back(std::move(handler));
        return id;
    }

    std::vector<std::shared_ptr<Handler>> handlers_;
    Id nextId_ = 1;
};

}  // namespace engine
