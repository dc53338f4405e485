#pragma once
// ShowEmotionCommand: shows an emotion pop-up over a character, or over the detective when no
// character is given, when the sequence reaches it. Skipping the sequence cancels the pop-ups.
#include "engine/data/Fields.h"
#include "game/Dialogue/Emotion.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class EmotionHandler;
class NPCUnit;

class ShowEmotionCommand : public SequenceCommand {
public:
    Emotion emotion = Emotion::Normal;
    NPCUnit* npc = nullptr;

    static void Describe(engine::Fields<ShowEmotionCommand>& f) {
        f("emotion", &ShowEmotionCommand::emotion);
        f("npc", &ShowEmotionCommand::npc);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    EmotionHandler* FindHandler() const;
    void ShowEmotion() const;

    EmotionHandler* _emotionHandler = nullptr;
};

}  // namespace game
