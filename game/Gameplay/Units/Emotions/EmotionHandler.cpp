/*
 * Routes each requested emotion to its pop-up: the aggressive one plays an AggroImage, while the
 * other three go through BaseEmotion's virtual ShowEmotion. Pop-ups are optional, so a request for
 * an unassigned one does nothing.
 */
#include "game/Gameplay/Units/Emotions/EmotionHandler.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Units/Emotions/AggroImage.h"
#include "game/Gameplay/Units/Emotions/BaseEmotion.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(EmotionHandler)

void EmotionHandler::Describe(engine::Fields<EmotionHandler>& f) {
    f("aggroImage", &EmotionHandler::aggroImage);
    f("sadImage", &EmotionHandler::sadImage);
    f("sad", &EmotionHandler::sad);
    f("happy", &EmotionHandler::happy);
    f("angry", &EmotionHandler::angry);
}

void EmotionHandler::GetAggresive() {
    if (aggroImage) aggroImage->Play();
}

void EmotionHandler::GetSad() {
    if (sad) sad->ShowEmotion();
}

void EmotionHandler::GetHappy() {
    if (happy) happy->ShowEmotion();
}

void EmotionHandler::GetAngry() {
    if (angry) angry->ShowEmotion();
}

void EmotionHandler::CancelEmotions() {
    if (aggroImage) aggroImage->Stop();
    _sadSequence.Kill(true);
}

// Disabling goes through CancelEmotions too, so both ways of ending stay alike when that method
// changes.
void EmotionHandler::OnDisable() { CancelEmotions(); }

}  // namespace game
