#pragma once
// SuspectNameVerticalList: one character slot of the suspect page, a two-button list (first
// name, last name) filled from the word picker. Naming both names right raises OnCompleteName.
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Menus/VerticalListMenu.h"

namespace game {

class SuspectNameVerticalList : public VerticalListMenu {
public:
    /// Raised once each time a character is named right.
    static engine::Event<> OnCompleteName;

    static void Describe(engine::Fields<SuspectNameVerticalList>& f);
};

}  // namespace game
