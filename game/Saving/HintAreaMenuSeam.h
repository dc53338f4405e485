#pragma once
// HintAreaMenuSeam: stands in the save for the hint unlocks (per deduction, which hints are
// open) until the hint book, HintAreaMenu with its Save and Load, is built. See HeldStore.
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/Saving/HeldStore.h"

namespace game {

class HintAreaMenuSeam : public HeldStore<engine::OrderedMap<std::string, std::vector<bool>>, HintAreaMenuSeam> {};

}  // namespace game
