#pragma once
// SpyglassPosition: the magnifying glass of an open inspection picture. It follows the finger
// (or the stick), sets the movement-speed audio parameter each frame, enlarges over a clue spot,
// and plays the found-clue reveal: it glides onto the spot, shows the spot's fact words one
// after another, flies the last word into its clue box and gives the spot's words and
// character attribute. When no box is left empty, the picture counts as completed.
//
// One glass exists per open picture (a copy from the picture's template) and it is Instance
// from its creation until the panel destroys the picture. A reveal locks input with the "Empty"
// action map until its last step. In a language other than English the glass shows the
// language's replacement picture with its own spot positions.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Audio/AudioClipHandle.h"
#include "game/InputSystemPlus/Base/UIInput.h"

namespace game {

class DialogueCharacter;
class InvestigateClueWord;
class InvestigateMenu;
class InvestigateSpot;

class SpyglassPosition : public UIInput {
public:
    static constexpr const char* kSpeedParameter = "MagnifyingGlassMovementSpeed";

    static engine::Ref<SpyglassPosition> Instance;

    /// The picture's root; its name is the inspection's key.
    engine::GameObject* baseObject = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::RectTransform* spyGlassTop = nullptr;
    /// The character whose three attributes the spots reveal, or none.
    DialogueCharacter* dialogueCharacter = nullptr;
    /// Played after the first completion, or none.
    engine::TextAsset* afterConversation = nullptr;
    float _drag = 10.0f;
    float _moveSpeed = 920.0f;
    engine::RectTransform* exclaimBox = nullptr;
    engine::RectTransform* exclaimSymbol = nullptr;
    /// The first three (four for the guest book) are the spots of boxes 0 to 2 (3), in order.
    std::vector<InvestigateSpot*> clueSpots;
    std::vector<InvestigateClueWord*> clueWords;
    engine::RectTransform* baseTransform = nullptr;
    engine::Image* detailedImage = nullptr;
    engine::Image* localizedDetailedImage = nullptr;
    glm::vec2 spyGlassSize{593.6f, 511.42f};
    /// The glass moved more than 150 squared units in the last frame.
    bool MovingFast = false;

    /// Remembers the panel and sets every spot's scale to 1.3.
    void Setup(InvestigateMenu& menu);
    /// Finds the first selectable current spot, if any.
    void CheckForFindClue();
    /// The reveal of the spot at `trueIndex`, with the words of spot `index` into box `index`.
    void FoundClue(int index, int trueIndex);
    void ZoomMagnifyingGlass();
    void UnzoomMagnifyingGlass();

    /// The asset name of the after-conversation, "" when there is none.
    std::string AfterConversationName() const;
    /// Where the spots test the glass: its world position, a screen point under the overlay canvas.
    glm::vec2 ScreenPoint() const;
    const std::string& PictureName() const;
    glm::vec2 PositionOffset() const { return _positionOffset; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void Mouse0Down() override;
    void AcceptDown() override;
    void DeclineDown() override;
    void StartDown() override;
    static void Describe(engine::Fields<SpyglassPosition>& f);

private:
    void FillCompletedBoxes();
    void ShowLanguagePicture();
    void MoveByPointer(float udt);
    void MoveByStick(float udt);
    void CloseWhenCompleted();
    void AddWordSteps(const InvestigateSpot& clue, float& at);
    void AddFlyToBoxSteps(const InvestigateSpot& clue, int index, float at);
    void GiveClue(const InvestigateSpot& clue, int index);
    void CompleteWhenAllBoxesFilled();
    void RestartExclaimBob();
    bool IsOwnPictureCompleted() const;

    InvestigateMenu* _investigateMenu = nullptr;
    glm::vec2 _velocity{0.0f};
    engine::Sequence _foundSequence;
    engine::Sequence _enterSequence;
    engine::Sequence _exclaimBob;
    AudioClipHandle moveMagnifyingGlassClip;
    glm::vec2 _positionOffset{-215.0f, 160.0f};
    glm::vec2 _positionLastFrame{0.0f};
};

}  // namespace game
