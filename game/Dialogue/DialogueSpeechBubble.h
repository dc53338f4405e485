#pragma once
// DialogueSpeechBubble: the presenter of speech-bubble conversations. The bubble floats above
// the speaker's dialogue anchor, sized to its text, kept inside `renderArea`, and goes under the
// speaker (its tail flipped) when there is no room above. It pops up for each new speaker,
// shrinks away while a chosen option is carried out and at the end, and offers the options in
// a list whose backing slides down under it, moving up when the list would leave the screen.
//
// Sizes are canvas units; the box and the render area are anchored at the canvas's middle.
#include <string>

#include "engine/data/Fields.h"
#include "game/Dialogue/BaseDialogue.h"

namespace engine {
class RectTransform;
}

namespace game {

class DialogueSpeechBubble : public BaseDialogue {
public:
    static constexpr float kBaseLayoutWidth = 350.0f;
    static constexpr float kWrapWidth = 490.0f;
    static constexpr float kOptionsWidth = 385.0f;
    static constexpr float kMinimumWidth = 150.0f;
    static constexpr float kNameLabelMinimumSpeechWidth = 180.0f;

    engine::RectTransform* textLayout = nullptr;
    engine::Image* optionsShadow = nullptr;
    engine::RectTransform* renderArea = nullptr;
    engine::RectTransform* pointyBitShadow = nullptr;

    static void Describe(engine::Fields<DialogueSpeechBubble>& f);

    engine::Sequence StartConversation(DialogueConversation& conversation, bool restart = false) override;
    engine::Sequence HideConversation(bool conversationEnd = false) override;
    void SetupBox() override;
    void ShowLine() override;
    void CheckTextBoxCentering(const std::string& speech) override;
    void ShowOptions(const std::vector<DialogueSectionEndOption>& options) override;
    void HideOptions(int index) override;

    /// Clamps the box into the render area; true when it hit the top. May suppress the name label.
    bool CheckIfInScreenBounds(engine::RectTransform& rect);
    bool IsNameLabelSuppressed() const { return _dontShowNameLabel; }

private:
    engine::RectTransform* Box() const;
    void LayOutText(const std::string& speech);
    void PositionAroundSpeaker();
    /// The speaker's anchor on the canvas (relative to its middle), and whether it is on screen.
    glm::vec2 SpeakerOnCanvas(bool& belowScreenTop) const;
    float Lift() const;
    void PlaceTail(bool underBox);
    void PostSetupBox();
    engine::Image* NameLabelBox();
    float CanvasHeight() const;

    bool _dontShowNameLabel = false;
    engine::Image* _nameLabelBox = nullptr;
};

}  // namespace game
