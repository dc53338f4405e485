#pragma once
// InterrogateButton: one question of the interrogation menu. Its picture shows while the
// question's condition holds, a question mark while it does not; an asked question shows its
// picture in grey with a tick, and can still be asked again.
#include <string>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/InputSystemPlus/UI/Buttons/ChangeColorButton.h"

namespace engine {
class Image;
}

namespace game {

class StateCheck;

class InterrogateButton : public ChangeColorButton {
public:
    static constexpr engine::Color kAskedColor{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Image* assetImage = nullptr;
    engine::Image* questionMark = nullptr;
    engine::Image* tickImage = nullptr;
    /// The question's conversation.
    const engine::TextAsset* conversation = nullptr;

    static void Describe(engine::Fields<InterrogateButton>& f);

    /// Shows the question: `askable` is whether its condition holds now, `done` whether it was asked.
    void Setup(const std::string& sprite, const engine::TextAsset* question, bool askable, bool done);
    /// Whether the question can be asked: its picture shows.
    bool IsAskable() const;
};

}  // namespace game
