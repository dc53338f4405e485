#pragma once
// SavableRegistry: the live savable objects of one kind in the loaded scenes, by object name.
// An object enters when it is created and leaves when it is destroyed. A second object of a name
// already held is refused with "duplicate name: " + name + "! Object data will be not be saved."
// and is neither saved nor restored; when that second object is destroyed, the first keeps its
// entry. An entry whose object has gone counts as absent.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/InstanceAreas/ISavable.h"
#include "game/Utility/DebugService.h"

namespace game {

template <class Data>
class SavableRegistry {
public:
    /// Registers `owner` (a component that is also `savable`) under its object name.
    bool Register(engine::Component& owner, ISavable<Data>& savable) {
        const std::string& name = owner.name();
        auto found = entries_.find(name);
        if (found != entries_.end() && found->second.owner) {
            DebugService::Log("duplicate name: " + name + "! Object data will be not be saved.");
            return false;
        }
        entries_[name] = Entry{engine::Ref<engine::Component>(&owner), &savable};
        return true;
    }

    /// Removes the entry of `owner`'s name, only when it is `owner`'s own.
    void Unregister(const engine::Component& owner) {
        auto found = entries_.find(owner.name());
        if (found == entries_.end()) return;
        const engine::Component* held = found->second.owner.get();
        if (held == &owner || held == nullptr) entries_.erase(owner.name());
    }

    ISavable<Data>* Find(const std::string& name) const {
        auto found = entries_.find(name);
        if (found == entries_.end() || !found->second.owner) return nullptr;
        return found->second.savable;
    }

    /// A record of every live entry, by name.
    engine::OrderedMap<std::string, Data> SaveAll() const {
        engine::OrderedMap<std::string, Data> records;
        for (const auto& [name, entry] : entries_)
            if (entry.owner) records.emplace(name, entry.savable->Save());
        return records;
    }

    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        ISavable<Data>* savable = nullptr;
    };
    engine::OrderedMap<std::string, Entry> entries_;
};

}  // namespace game
