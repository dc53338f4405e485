#pragma once
// InterrogateMenuSeam: stands in the save for the interrogation flags (per question set, which
// questions were asked) until the interrogation menu, InterrogateMenu, is built. See HeldStore.
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/Saving/HeldStore.h"

namespace game {

class InterrogateMenuSeam
    : public HeldStore<engine::OrderedMap<std::string, std::vector<bool>>, InterrogateMenuSeam> {};

}  // namespace game
