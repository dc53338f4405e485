#pragma once
// DialoguePortrait: the speaker's picture beside the cutscene box. It slides in from the right
// on its first appearance, gives a little squish for every line after its first, and slides out
// (right, or left when Direction is 0) and destroys itself when its speaker is done. All of its
// movement runs on unscaled time.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/Dialogue/CharacterEmotions.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class DialogueCharacter;

class DialoguePortrait : public engine::Behaviour {
public:
    static constexpr glm::vec2 kEnterFrom{1779.0f, -176.0f};
    static constexpr float kShownX = 593.0f;
    static constexpr float kLeaveX = 1620.0f;

    engine::Image* image = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    /// 1: enters and leaves on the right; 0: leaves on the left.
    int Direction = 1;
    DialogueCharacter* myCharacter = nullptr;

    static void Describe(engine::Fields<DialoguePortrait>& f);

    void Setup(const std::string& id, bool firstTime = true);
    void SetEmotion();
    void SetNormal();
    void KillPortrait();
    void OnDisable() override;

    const CharacterEmotions& CurrentCostume() const { return _currentCostume; }

private:
    CharacterEmotions _currentCostume;
    engine::Tween _enterTween;
    engine::Sequence _squishSequence;
    bool _firstSquish = true;
};

}  // namespace game
