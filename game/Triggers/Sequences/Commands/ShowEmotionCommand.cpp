/*
 * Finds the character's EmotionHandler while the sequence is built and keeps it in
 * _emotionHandler, which the step's callback and a skip then share. Without a handler both do
 * nothing.
 */
#include "game/Triggers/Sequences/Commands/ShowEmotionCommand.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Units/Emotions/EmotionHandler.h"
#include "game/Gameplay/Units/NPCUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ShowEmotionCommand)

engine::Sequence ShowEmotionCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    // The detective is looked up now, not when the step plays, so PlayerUnit::Instance must be set
    // by the time the sequence is built.
    _emotionHandler = FindHandler();
    step.AppendCallback([this] { ShowEmotion(); });
    return step;
}

void ShowEmotionCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    if (_emotionHandler) _emotionHandler->CancelEmotions();
}

// The pop-ups live under the unit's object.
EmotionHandler* ShowEmotionCommand::FindHandler() const {
    // The cast gives both branches the common type Component, so one lookup serves either kind of
    // unit.
    const engine::Component* unit = npc ? static_cast<const engine::Component*>(npc) : PlayerUnit::Instance.get();
    return unit ? unit->gameObject()->GetComponentInChildren<EmotionHandler>(true) : nullptr;
}

void ShowEmotionCommand::ShowEmotion() const {
    if (!_emotionHandler) return;
    switch (emotion) {
        case Emotion::Happy: _emotionHandler->GetHappy(); break;
        case Emotion::Sad: _emotionHandler->GetSad(); break;
        case Emotion::Angry: _emotionHandler->GetAngry(); break;
        // Normal, the field's default, shows the same pop-up as Surprised.
        case Emotion::Normal:
        case Emotion::Surprised: _emotionHandler->GetAggresive(); break;
    }
}

}  // namespace game
