#pragma once
// InvestigateMenuSeam: stands in the save for the completed inspections (the asset names of the
// inspection pictures completed, in completion order) until the inspection menu, InvestigateMenu
// with its Save and Load, is built. See HeldStore.
#include <string>
#include <vector>

#include "game/Saving/HeldStore.h"

namespace game {

class InvestigateMenuSeam : public HeldStore<std::vector<std::string>, InvestigateMenuSeam> {};

}  // namespace game
