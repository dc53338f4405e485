#pragma once
// FadeCommand: a full-screen fade, or, with cutsceneBackground, the dark layer behind the cutscene
// box, as one step of a sequence. Skipping cancels the dark layer's fade; a screen fade runs on.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class DialogueCutsceneBackground;

class FadeCommand : public SequenceCommand {
public:
    float start = 0.0f;
    float hold = 0.0f;
    float end = 0.0f;
    bool white = false;
    int sortingOrder = 100;
    bool cutsceneBackground = false;
    bool resetColorAlpha = true;

    static void Describe(engine::Fields<FadeCommand>& f) {
        f("start", &FadeCommand::start);
        f("hold", &FadeCommand::hold);
        f("end", &FadeCommand::end);
        f("white", &FadeCommand::white);
        f("sortingOrder", &FadeCommand::sortingOrder);
        f("cutsceneBackground", &FadeCommand::cutsceneBackground);
        f("resetColorAlpha", &FadeCommand::resetColorAlpha);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    void PlayFade() const;
    /// The cutscene box's dark layer; the scene's box stands in while the service has none yet.
    static DialogueCutsceneBackground* CutsceneBackground();
};

}  // namespace game
