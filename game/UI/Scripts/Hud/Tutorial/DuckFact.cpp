/*
 * Deals facts from a queue of shuffled indices: OnEnable takes the front one, remembers it in
 * _lastInt and sets its key, and calls Reshuffle only when the queue has run out. With no fact
 * keys nothing changes.
 */
#include "game/UI/Scripts/Hud/Tutorial/DuckFact.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DuckFact)

engine::Random DuckFact::rng;

namespace {
CASEBOOK_RESET_EACH_RUN([] { DuckFact::rng = engine::Random(); })
}  // namespace

void DuckFact::Describe(engine::Fields<DuckFact>& f) {
    f("text", &DuckFact::text);
    f("factKeys", &DuckFact::factKeys);
}

void DuckFact::OnEnable() {
    if (factKeys.empty()) return;
    if (_factOrder.empty()) Reshuffle();
    _lastInt = _factOrder.front();
    _factOrder.erase(_factOrder.begin());
    if (text) text->setKey(factKeys[_lastInt]);
}

// Each index gets a random draw and the pairs are sorted by it, so draws 70, 10, 40 for facts 0,
// 1, 2 give the order 1, 2, 0. If fact 1 was shown last, it is dropped and the queue is 2, 0.
void DuckFact::Reshuffle() {
    std::vector<std::pair<int, int>> draws;
    for (int index = 0; index < static_cast<int>(factKeys.size()); ++index)
        draws.emplace_back(rng.NextRange(0, std::numeric_limits<int>::max()), index);
    std::stable_sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _factOrder.clear();
    for (const auto& [draw, index] : draws) _factOrder.push_back(index);
    // A single fact is shown every time rather than leaving the panel empty.
    if (_factOrder.size() > 1 && _factOrder.front() == _lastInt) _factOrder.erase(_factOrder.begin());
}

}  // namespace game
