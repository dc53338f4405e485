#pragma once
// PasswordMenu: a combination lock's screen, opened by inspecting its object. The player turns
// the wheels and presses accept. A right combination turns the wheels green, plays the star burst
// and, 1.55 s later (input locked meanwhile), closes the lock and plays its after-conversation,
// whose triggers carry the story on. A wrong one shakes the wheels, fades a "wrong" message in and
// out and, from the third wrong try of an opening on, shows a help text; in story mode each wheel
// also shows whether it stands right. The lock enters the in-menu state itself (paused).
//
// The hut lock's answer depends on the language: German and English have answers of their own,
// and any other language uses the English one unless its language data gives three positions.
// The lock keeps no saved state; its wheels keep their positions while the area is loaded.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/UI/Menus/HorizontalListMenu.h"

namespace engine {
class CanvasGroup;
class Image;
}

namespace game {

class InvestigateStarEffect;
class LocalizableTMPText;
class PasswordButton;

class PasswordMenu : public HorizontalListMenu {
public:
    /// A combination lock is open.
    static bool On;
    /// The hut lock's right positions in German and in English (and every language without its own).
    static constexpr std::array<int, 3> kHutLockGerman{0, 2, 0};
    static constexpr std::array<int, 3> kHutLockEnglish{2, 0, 3};
    /// A hut-lock position a language's data may give: 0 to this.
    static constexpr int kHutLockLastPosition = 3;
    static constexpr float kOpenSeconds = 1.55f;

    /// The right positions of wheels 1, 2 and 3.
    glm::vec3 correctIndicies{0.0f};
    const engine::TextAsset* correctAfterConvo = nullptr;
    BaseButton* closeButton = nullptr;
    BaseButton* acceptButton = nullptr;
    BaseButton* acceptPromptButton = nullptr;
    engine::CanvasGroup* wrongMessageCanvasGroup = nullptr;
    InvestigateStarEffect* starEffect = nullptr;
    bool isSheepScreen = false;
    bool isHutLock = false;
    engine::Image* lockImage = nullptr;
    std::string tick;
    bool Use4Index = false;
    int index4 = 0;
    LocalizableTMPText* wrongLabelText = nullptr;

    static void Describe(engine::Fields<PasswordMenu>& f);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartDown() override;
    void DeclineDown() override;
    void AcceptDown() override;
    void HintDown() override;
    void UpdatePosition(glm::ivec2 position) override;
    void EnteredButtonFromMouse() override;

    void CheckCorrect(BaseButton* button);
    void CloseMenu();
    void CloseMenu(BaseButton* button);

    int WrongCount() const { return _wrongCount; }
    /// The right positions of the wheels, in order (four with Use4Index).
    std::vector<int> RightPositions() const;
    const std::vector<PasswordButton*>& wheels() const { return _buttons; }

private:
    void SetHutLockPositions();
    bool IsRight() const;
    void ShowWrong();
    void ShowRight();
    void Opened();
    void Shake();
    void PopAcceptButton();
    int WheelCount() const;

    std::vector<PasswordButton*> _buttons;
    int _wrongCount = 0;
    engine::Sequence _correctSequence;
    engine::Tween _checkCorrectTween;
    engine::Sequence _shakeSequence;
    engine::Tween _selectFirstWheel;
};

}  // namespace game
