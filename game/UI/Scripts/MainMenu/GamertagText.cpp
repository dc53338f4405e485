/*
 * Fetches the label anew on each run, writes the user's name into it while it is transparent, and
 * fades it in from a coroutine.
 */
#include "game/UI/Scripts/MainMenu/GamertagText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "game/Platforms/PlatformManager.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(GamertagText)

namespace {
constexpr float kFadeInPerSecond = 3.0f;
}

void GamertagText::Start() { UpdateGamerText(); }

void GamertagText::UpdateGamerText() {
    // Stops a fade still under way, so two coroutines never raise the same alpha at once.
    StopAllCoroutines();
    StartCoroutine(ShowName());
}

engine::Routine GamertagText::ShowName() {
    text = gameObject()->GetComponent<engine::RichText>();
    if (!text || !PlatformManager::instance) co_return;
    text->setText(PlatformManager::instance->GetUsername());
    text->setColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    co_await engine::WaitForSeconds(1.4);
    // At 60 frames per second each step adds 0.05, so the fade takes about 20 frames; the cap
    // keeps alpha from passing 1.
    while (text && text->alpha() < 1.0f) {
        text->setAlpha(std::min(1.0f, text->alpha() + kFadeInPerSecond * engine::Time::deltaTime()));
        co_await engine::WaitForNextFrame();
    }
}

}  // namespace game
