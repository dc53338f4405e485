#pragma once
// PasswordButton: one wheel of a combination lock, turning through its words (or pictures) with
// its up and down arrows, or with the keys while it is selected. Its position survives closing and
// reopening the lock. After a wrong try it can show whether it stands right: a plain green outline
// or a striped red one, in story mode only.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordButton.h"

namespace engine {
class GameObject;
class Image;
}

namespace game {

class LocalizableTMPText;
class PasswordArrowButton;
class PasswordSubMenu;

class PasswordButton : public BaseButton {
public:
    using ResultType = DeductionWordButton::ResultType;

    PasswordSubMenu* subMenu = nullptr;
    engine::GameObject* arrows = nullptr;
    PasswordArrowButton* upArrow = nullptr;
    PasswordArrowButton* downArrow = nullptr;
    LocalizableTMPText* text = nullptr;
    /// One localisation key per position.
    std::vector<std::string> wordKeys;
    bool useSprites = false;
    engine::Image* spriteImage = nullptr;
    std::vector<std::string> sprites;
    engine::Color correctColor{126 / 255.0f, 177 / 255.0f, 45 / 255.0f, 1.0f};
    bool useEnterExitColors = false;
    engine::Color enterColor = engine::Color::White();
    engine::Color exitColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Image* strokeImage = nullptr;
    std::string strokeSprite;
    std::string stripeyStrokeSprite;

    static void Describe(engine::Fields<PasswordButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;

    void UpArrowPressed(BaseButton* button);
    void DownArrowPressed(BaseButton* button);
    /// The selected wheel moved by keys to (x, y).
    void UpdatePosition(glm::ivec2 position);
    void SetText();
    void SetStrokeColor(ResultType result);
    void OnCorrect();
    int GetPosition() const { return _wordIndex; }
    int PositionCount() const { return static_cast<int>(wordKeys.size()); }

private:
    void TurnTo(int position);
    void AnimateArrow(PasswordArrowButton* arrow, engine::Tween& tween);
    void ScaleTo(float scale);

    int _wordIndex = 0;
    engine::Sequence _selectSequence;
    engine::Tween _upArrowTween;
    engine::Tween _downArrowTween;
    engine::Tween _colorTween;
};

}  // namespace game
