#pragma once
// FadeInOutQuestionMark: a question mark that breathes: it fades in, fades out, rests a second
// while hidden, and starts again, at 0.8 alpha per second of game time.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class FadeInOutQuestionMark : public engine::Behaviour {
public:
    static constexpr float kAlphaPerSecond = 0.8f;
    static constexpr float kRestSeconds = 1.0f;

    engine::CanvasGroup* canvasGroup = nullptr;
    bool fadingOut = false;
    bool wait = false;
    float _waitCapacitor = 0.0f;

    static void Describe(engine::Fields<FadeInOutQuestionMark>& f);

    void Update() override;

private:
    void Rest(float dt);
    void FadeOut(float dt);
    void FadeIn(float dt);
};

}  // namespace game
