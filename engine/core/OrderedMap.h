#pragma once
// OrderedMap: a map that enumerates its entries in the order their keys were first added, as the
// game's saved stores are kept (a .NET Dictionary that only grows enumerates that way, and the
// save file holds the entries in that order). Assigning to an existing key keeps its place.
// Erasing keeps the order of the others; a key added afterwards goes to the end.
// Entries are std::pair<const Key, Value>, as in std::map, so `for (auto& [key, value] : map)`
// reads alike; each is held by its own allocation, so references to entries stay valid until the
// entry is erased (iterators are invalidated by any insertion or erasure). Small maps, most of a
// save's, are searched by a walk; larger ones through a hash index.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/InsertionIndex.h"

namespace engine {

template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using size_type = std::size_t;

private:
    using Slots = std::vector<std::unique_ptr<value_type>>;

    // Walks the entries in order, handing out the entries rather than their holders.
    template <class Entry, class Base>
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::remove_const_t<Entry>;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        explicit Iterator(Base at) : at_(at) {}
        template <class OtherEntry, class OtherBase>
        Iterator(const Iterator<OtherEntry, OtherBase>& other) : at_(other.Raw()) {}  // NOLINT: iterator to const_iterator

        reference operator*() const { return **at_; }
        pointer operator->() const { return at_->get(); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) { return Iterator(at_++); }
        Iterator& operator--() {
            --at_;
            return *this;
        }
        Iterator operator+(difference_type n) const { return Iterator(at_ + n); }
        difference_type operator-(const Iterator& other) const { return at_ - other.at_; }
        template <class OtherEntry, class OtherBase>
        bool operator==(const Iterator<OtherEntry, OtherBase>& other) const { return at_ == other.Raw(); }
        Base Raw() const { return at_; }

    private:
        Base at_{};
    };

public:
    using iterator = Iterator<value_type, typename Slots::iterator>;
    using const_iterator = Iterator<const value_type, typename Slots::const_iterator>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) emplace(entry.first, entry.second);
    }
    OrderedMap(const OrderedMap& other) {
        entries_.reserve(other.size());
        for (const value_type& entry : other) entries_.push_back(std::make_unique<value_type>(entry));
        Reindex();
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            OrderedMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return iterator(entries_.begin()); }
    iterator end() { return iterator(entries_.end()); }
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }
    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void reserve(size_type count) { entries_.reserve(count); }
    void clear() {
        entries_.clear();
        index_.Clear();
    }

    iterator find(const Key& key) { return begin() + static_cast<std::ptrdiff_t>(PositionOr(key, size())); }
    const_iterator find(const Key& key) const {
        return begin() + static_cast<std::ptrdiff_t>(PositionOr(key, size()));
    }
    bool contains(const Key& key) const { return Position(key) != kNone; }
    size_type count(const Key& key) const { return contains(key) ? 1 : 0; }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const std::size_t position = Position(key);
        if (position == kNone) throw std::out_of_range("OrderedMap::at: no such key");
        return entries_[position]->second;
    }

    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// Adds the entry at the end unless the key is there; answers the entry and whether it is new.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const std::size_t position = Position(key); position != kNone) return {Begin(position), false};
        entries_.push_back(std::make_unique<value_type>(std::piecewise_construct, std::forward_as_tuple(key),
                                                        std::forward_as_tuple(std::forward<Args>(args)...)));
        Indexed();
        return {Begin(size() - 1), true};
    }
    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        return try_emplace(Key(std::forward<K>(key)), std::forward<Args>(args)...);
    }
    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
    template <class V>
    std::pair<iterator, bool> insert_or_assign(const Key& key, V&& value) {
        auto [at, added] = try_emplace(key, std::forward<V>(value));
        if (!added) at->second = std::forward<V>(value);
        return {at, added};
    }

    size_type erase(const Key& key) {
        const std::size_t position = Position(key);
        if (position == kNone) return 0;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        Reindex();
        return 1;
    }

    /// Equal when the same entries come in the same order.
    bool operator==(const OrderedMap& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    // Small maps (most of a save's) are searched by a walk; the index starts past this size.
    static constexpr std::size_t kWalkLimit = 8;
    static constexpr std::size_t kNone = InsertionIndex<Key>::npos;

    iterator Begin(std::size_t position) { return begin() + static_cast<std::ptrdiff_t>(position); }
    std::size_t PositionOr(const Key& key, std::size_t missing) const {
        const std::size_t position = Position(key);
        return position == kNone ? missing : position;
    }
    std::size_t Position(const Key& key) const {
        if (entries_.size() <= kWalkLimit) {
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                if (entries_[i]->first == key) return i;
            }
            return kNone;
        }
        return index_.Find(key, KeyOf());
    }
    auto KeyOf() const {
        return [this](std::size_t position) -> const Key& { return entries_[position]->first; };
    }
    void Indexed() {
        const std::size_t newest = entries_.size() - 1;
        if (entries_.size() == kWalkLimit + 1) index_.Rebuild(entries_.size(), KeyOf());
        else if (entries_.size() > kWalkLimit + 1) index_.Add(entries_[newest]->first, newest, KeyOf());
    }
    void Reindex() {
        if (entries_.size() > kWalkLimit) index_.Rebuild(entries_.size(), KeyOf());
        else index_.Clear();
    }

    Slots entries_;
    InsertionIndex<Key> index_;
};

}  // namespace engine
