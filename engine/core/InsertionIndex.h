#pragma once
// InsertionIndex: finds an entry of an insertion-ordered container by its key. The container
// keeps its entries in a vector in the order they were added; this index holds, per key hash,
// the entry's position in that vector (open addressing, grown by doubling). Positions stay
// valid while entries are only appended; a container that removes an entry rebuilds the index.
// `KeyOf(position)` is asked for the key at a position, so the index holds no copies of keys.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <class Key, class Hash = std::hash<Key>>
class InsertionIndex {
public:
    /// The position of `key`, or `npos`.
    template <class KeyOf>
    std::size_t Find(const Key& key, const KeyOf& keyOf) const {
        if (slots_.empty()) return npos;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash{}(key) & mask;; i = (i + 1) & mask) {
            const std::uint32_t slot = slots_[i];
            if (slot == 0) return npos;
            if (keyOf(slot - 1) == key) return slot - 1;
        }
    }

    /// Notes that the entry at `position` (the newest, whose key is not in the index) holds `key`.
    template <class KeyOf>
    void Add(const Key& key, std::size_t position, const KeyOf& keyOf) {
        if (2 * (position + 1) > slots_.size()) Rebuild(position, keyOf);
        Place(key, position);
    }

    /// Forgets every position and indexes the first `count` entries again.
    template <class KeyOf>
    void Rebuild(std::size_t count, const KeyOf& keyOf) {
        std::size_t capacity = 16;
        while (capacity < 2 * (count + 1)) capacity *= 2;
        slots_.assign(capacity, 0);
        for (std::size_t position = 0; position < count; ++position) Place(keyOf(position), position);
    }

    void Clear() { slots_.clear(); }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    void Place(const Key& key, std::size_t position) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Hash{}(key) & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = static_cast<std::uint32_t>(position + 1);
    }

    std::vector<std::uint32_t> slots_;  // entry position + 1; 0 for an empty slot
};

}  // namespace engine
