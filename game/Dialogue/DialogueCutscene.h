#pragma once
// DialogueCutscene: the presenter of cutscene conversations. The box (this object's rectangle,
// anchored at the bottom of the canvas) rises into view for a line and drops away when the
// conversation hides; the speaker's portrait slides in from the right behind the box, and the
// camera turns sepia from the accepted start to the end (the pigeon's ghost tour and the
// monologue after the arrest play without it, the monologue also without portraits).
//
// A speaker change sends the old portrait out while the new one comes in, so for 0.3 s both
// show. The box's show moves run on game time; the hide move is part of the unscaled hide.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/Dialogue/BaseDialogue.h"

namespace engine {
class RectTransform;
class Template;
}  // namespace engine

namespace game {

class DialogueCutsceneBackground;
class DialoguePortrait;

class DialogueCutscene : public BaseDialogue {
public:
    static constexpr const char* kGhostTour = "velt2_ACT1_pigeon_ghostTour";
    static constexpr const char* kAfterArrestMonologue = "velt2_ACT4_after_arrest_monologue";
    static constexpr float kShownY = 190.0f;
    static constexpr float kHiddenY = -256.0f;

    const engine::Template* portraitTemplate = nullptr;
    DialogueCutsceneBackground* background = nullptr;

    static void Describe(engine::Fields<DialogueCutscene>& f);

    engine::Sequence StartConversation(DialogueConversation& conversation, bool restart = false) override;
    engine::Sequence HideConversation(bool conversationEnd = false) override;
    void SetupBox() override;
    void ShowLine() override;
    void PrintSpeech(const std::string& speech) override;
    void CheckTextBoxCentering(const std::string& speech) override;
    void ShowOptions(const std::vector<DialogueSectionEndOption>& options) override;

    DialoguePortrait* CurrentPortrait() const { return _currentPortrait.get(); }

private:
    engine::RectTransform* Box() const;
    /// Completes and kills the running animation and makes a new one on game time current.
    engine::Sequence RestartShowSequence();
    void SendPortraitAway();
    void BringInPortrait(const std::string& characterId);
    void ShowSpeakerName();

    engine::Ref<DialoguePortrait> _currentPortrait;
};

}  // namespace game
