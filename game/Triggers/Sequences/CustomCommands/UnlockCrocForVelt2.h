#pragma once
// UnlockCrocForVelt2: counts the crocodile as already searched: his suspect record gets all three
// found attributes and his picture joins the completed inspections, once.
#include "engine/data/Fields.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class UnlockCrocForVelt2 : public CustomCommand {
public:
    static constexpr const char* kCrocInspection = "InspectionObject_Croc";

    DialogueCharacter* crocChar = nullptr;

    static void Describe(engine::Fields<UnlockCrocForVelt2>& f) { f("crocChar", &UnlockCrocForVelt2::crocChar); }

    void Execute() override { FinishEarly(); }
    void FinishEarly() override;
};

}  // namespace game
