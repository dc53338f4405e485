// The insertion-ordered map and set the saved stores use: order kept through growth past the
// walked size, reassignment, erasure and copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"

namespace {

// Checks the insertion-ordered map and set against a plain vector of keys, at sizes from a few
// entries to many. Scrambled makes the key list, the tests fill a container from it, and KeysOf
// reads the container back by iterating so that the two lists can be compared whole. An entry with
// a first member is taken as a map pair and anything else as the key itself, so one helper serves
// both containers.
template <class Container>
std::vector<std::string> KeysOf(const Container& container) {
    std::vector<std::string> keys;
    for (const auto& entry : container) {
        if constexpr (requires { entry.first; }) keys.push_back(entry.first);
        else keys.push_back(entry);
    }
    return keys;
}

// Keys in an order no sorting or hashing gives back, more of them than a walk searches.
std::vector<std::string> Scrambled(int count) {
    std::vector<std::string> keys;
    // The keys are distinct as long as count is not a multiple of 37, which is prime. For count =
    // 8 the numbers run 0, 5, 2, 7, 4, 1, 6, 3.
    for (int i = 0; i < count; ++i) keys.push_back("key_" + std::to_string((i * 37) % count));
    return keys;
}

TEST(OrderedMap, KeepsTheOrderKeysCameInThroughGrowthReassignmentAndErasure) {
    for (const int count : {3, 8, 9, 40, 1000}) {
        const std::vector<std::string> keys = Scrambled(count);
        engine::OrderedMap<std::string, int> map;
        // Each value is the position of its key, so a lookup can be checked by number.
        for (std::size_t i = 0; i < keys.size(); ++i) map[keys[i]] = static_cast<int>(i);
        ASSERT_EQ(KeysOf(map), keys) << count;
        for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(map.at(keys[i]), static_cast<int>(i)) << count;
        EXPECT_FALSE(map.contains("absent"));
        EXPECT_EQ(map.find("absent"), map.end());

        map[keys.front()] = -1;  // a reassigned key keeps its place
        EXPECT_FALSE(map.try_emplace(keys.back(), -2).second);
        EXPECT_EQ(KeysOf(map), keys) << count;
        // The last key still holds its position from the filling loop, so the refused try_emplace
        // did not write its -2.
        EXPECT_EQ(map.at(keys.back()), count - 1);

        const engine::OrderedMap<std::string, int> copy = map;
        // Removes an entry that has others on both sides; the second call finds nothing and
        // reports 0.
        EXPECT_EQ(map.erase(keys[1]), 1u);
        EXPECT_EQ(map.erase(keys[1]), 0u);
        map["later"] = 7;
        std::vector<std::string> expected = keys;
        expected.erase(expected.begin() + 1);
        expected.push_back("later");
        EXPECT_EQ(KeysOf(map), expected) << count;
        // The keys behind the erased one have moved up a place, and lookups must still find them.
        for (const std::string& key : expected) EXPECT_TRUE(map.contains(key)) << count << " " << key;
        EXPECT_EQ(KeysOf(copy), keys) << "a copy is its own " << count;
        EXPECT_FALSE(copy == map);
    }
}

TEST(OrderedSet, KeepsTheOrderKeysCameInAndAddsEachOnce) {
    for (const int count : {2, 9, 500}) {
        const std::vector<std::string> keys = Scrambled(count);
        engine::OrderedSet<std::string> set;
        for (const std::string& key : keys) EXPECT_TRUE(set.insert(key).second);
        for (const std::string& key : keys) EXPECT_FALSE(set.insert(key).second);
        EXPECT_EQ(KeysOf(set), keys) << count;
        // Taking out the first key shifts all the others, the hardest case for lookups by
        // position.
        set.erase(keys.front());
        EXPECT_FALSE(set.contains(keys.front()));
        EXPECT_EQ(KeysOf(set), std::vector<std::string>(keys.begin() + 1, keys.end())) << count;
        for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_TRUE(set.contains(keys[i])) << count;
    }
}

}  // namespace
