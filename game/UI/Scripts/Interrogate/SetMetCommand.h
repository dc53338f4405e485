#pragma once
// SetMetCommand: marks a character as met, so the suspect page shows it and it can be questioned;
// skipping the sequence marks it too.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class DialogueCharacter;

class SetMetCommand : public CustomCommand {
public:
    DialogueCharacter* character = nullptr;

    static void Describe(engine::Fields<SetMetCommand>& f);

    void Execute() override;
    void FinishEarly() override;

private:
    void MarkMet() const;
};

}  // namespace game
