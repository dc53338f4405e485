#pragma once
// NrbfNodeTable: what the reader and writer note about each node (class record or array) of a
// graph, by the node's address: an open-addressing hash table, grown by doubling and never
// shrunk. A graph of a large save has thousands of nodes, and one allocation per node (as a
// node-based map makes) costs more than the walk itself. Entries are never removed; a
// reference to one is good until the next Insert.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

template <typename T>
class NrbfNodeTable {
public:
    explicit NrbfNodeTable(std::size_t expected = 0) { Rehash(CapacityFor(expected)); }

    T* Find(const void* node) {
        Slot& slot = SlotOf(slots_, node);
        return slot.node ? &slot.value : nullptr;
    }
    const T* Find(const void* node) const { return const_cast<NrbfNodeTable*>(this)->Find(node); }

    std::size_t Size() const { return size_; }

    // The entry for `node` and whether it is new (value-initialised).
    std::pair<T*, bool> Insert(const void* node) {
        if (2 * (size_ + 1) > slots_.size()) Rehash(2 * slots_.size());
        Slot& slot = SlotOf(slots_, node);
        if (slot.node) return {&slot.value, false};
        slot.node = node;
        ++size_;
        return {&slot.value, true};
    }

private:
    struct Slot {
        const void* node = nullptr;
        T value{};
    };

    static std::size_t CapacityFor(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity < 2 * expected + 2) capacity *= 2;
        return capacity;
    }

    static Slot& SlotOf(std::vector<Slot>& slots, const void* node) {
        const std::size_t mask = slots.size() - 1;
        const auto hash = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(node) >> 4) *
                                                   std::uint64_t{0x9E3779B97F4A7C15});
        for (std::size_t i = (hash >> 24) & mask;; i = (i + 1) & mask) {
            if (slots[i].node == node || !slots[i].node) return slots[i];
        }
    }

    void Rehash(std::size_t capacity) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(capacity, Slot{});
        for (Slot& slot : old) {
            if (slot.node) SlotOf(slots_, slot.node) = std::move(slot);
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace engine
