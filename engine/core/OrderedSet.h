#pragma once
// OrderedSet: a set that enumerates its keys in the order they were first added, as the game's
// saved sets are kept (a .NET HashSet that only grows enumerates that way, and the save file holds
// the keys in that order). Adding a key that is there changes nothing; erasing keeps the order of
// the others. Keys are read only (as in std::set); iterators are invalidated by any change.
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/InsertionIndex.h"

namespace engine {

template <class Key>
class OrderedSet {
public:
    using key_type = Key;
    using value_type = Key;
    using size_type = std::size_t;
    using const_iterator = typename std::vector<Key>::const_iterator;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys) insert(key);
    }
    template <class It>
    OrderedSet(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    const_iterator begin() const { return keys_.begin(); }
    const_iterator end() const { return keys_.end(); }
    size_type size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    void reserve(size_type count) { keys_.reserve(count); }
    void clear() {
        keys_.clear();
        index_.Clear();
    }

    bool contains(const Key& key) const { return Position(key) != kNone; }
    size_type count(const Key& key) const { return contains(key) ? 1 : 0; }
    const_iterator find(const Key& key) const {
        const std::size_t position = Position(key);
        return position == kNone ? end() : begin() + static_cast<std::ptrdiff_t>(position);
    }

    /// Adds the key at the end unless it is there; answers where it is and whether it is new.
    template <class K>
    std::pair<const_iterator, bool> insert(K&& key) {
        if (const std::size_t position = Position(key); position != kNone) {
            return {begin() + static_cast<std::ptrdiff_t>(position), false};
        }
        keys_.push_back(std::forward<K>(key));
        Indexed();
        return {end() - 1, true};
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    size_type erase(const Key& key) {
        const std::size_t position = Position(key);
        if (position == kNone) return 0;
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(position));
        Reindex();
        return 1;
    }

    /// Equal when the same keys come in the same order.
    bool operator==(const OrderedSet& other) const { return keys_ == other.keys_; }

private:
    // Small sets are searched by a walk; the index starts past this size.
    static constexpr std::size_t kWalkLimit = 8;
    static constexpr std::size_t kNone = InsertionIndex<Key>::npos;

    std::size_t Position(const Key& key) const {
        if (keys_.size() <= kWalkLimit) {
            for (std::size_t i = 0; i < keys_.size(); ++i) {
                if (keys_[i] == key) return i;
            }
            return kNone;
        }
        return index_.Find(key, KeyOf());
    }
    auto KeyOf() const {
        return [this](std::size_t position) -> const Key& { return keys_[position]; };
    }
    void Indexed() {
        if (keys_.size() == kWalkLimit + 1) index_.Rebuild(keys_.size(), KeyOf());
        else if (keys_.size() > kWalkLimit + 1) index_.Add(keys_.back(), keys_.size() - 1, KeyOf());
    }
    void Reindex() {
        if (keys_.size() > kWalkLimit) index_.Rebuild(keys_.size(), KeyOf());
        else index_.Clear();
    }

    std::vector<Key> keys_;
    InsertionIndex<Key> index_;
};

}  // namespace engine
