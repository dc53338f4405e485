/*
 * Moves the credits text each frame and decides how the credits are left. From the main menu,
 * Start, Decline or the close button leads to CloseMenu; at the end of the game CheckForEnd, run
 * after each scroll step, changes the area instead. Enabling and disabling also block and release
 * the two menus through static flags of MenuService.
 */
#include "game/UI/Scripts/Credits/CreditsScroll.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/TimeService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(CreditsScroll)

namespace {
constexpr float kHeldBoost = 6.0f;
constexpr float kMoveFactor = 6.0f;
}  // namespace

void CreditsScroll::Describe(engine::Fields<CreditsScroll>& f) {
    f.Inherit<MenuInput>();
    f("content", &CreditsScroll::content);
    f("closeButton", &CreditsScroll::closeButton);
    f("menu", &CreditsScroll::menu);
    f("isMainMenu", &CreditsScroll::isMainMenu);
    f("_scrollSpeed", &CreditsScroll::_scrollSpeed);
    f("endArea", &CreditsScroll::endArea);
    f("scrollRect", &CreditsScroll::scrollRect);
}

void CreditsScroll::OnEnable() {
    MenuInput::OnEnable();
    if (isMainMenu && closeButton) closeButton->OnPressed.Add(this, &CreditsScroll::ClosePressed);
    if (content) content->setAnchoredPosition({0.0f, 0.0f});
    EnableInput();
    MenuService::PauseMenuUsable = false;
    MenuService::PlayerMenuUsable = false;
}

void CreditsScroll::OnDisable() {
    MenuInput::OnDisable();
    if (isMainMenu && closeButton) closeButton->OnPressed.Remove(this, &CreditsScroll::ClosePressed);
    MenuService::PauseMenuUsable = true;
    MenuService::PlayerMenuUsable = true;
}

void CreditsScroll::Update() {
    MenuInput::Update();
    Scroll();
    if (!isMainMenu && !_changingScene) CheckForEnd();
}

void CreditsScroll::Scroll() {
    if (!content) return;
    // The touch build polls no movement for menus; the credits read the held direction themselves.
    UIInput::CheckMovement();
    // Accept and decline held together still add the boost only once.
    const float boost = (_acceptDown || _declineDown) ? kHeldBoost : 0.0f;
    const float vertical = _movementDirection.y;
    glm::vec2 position = content->anchoredPosition();
    // With _scrollSpeed 140 and a frame of 0.02 s the idle step is 2.8 units; full down gives 1 +
    // 6 = 7 times that, 19.6, and full up 1 - 6 = -5 times, -14.
    position.y += (1.0f - kMoveFactor * vertical + boost) * TimeService::PCDeltaTime() * static_cast<float>(_scrollSpeed);
    content->setAnchoredPosition(position);
}

void CreditsScroll::CheckForEnd() {
    if (!scrollRect || scrollRect->verticalNormalizedPosition() > kEndPosition) return;
    // Not cleared again in this class, so Update stops checking and later frames do not ask for
    // the change a second time.
    _changingScene = true;
    // Set before the change, so conditions in the new area can already read it.
    BoolService::SetBool(kAfterCreditsFlag, true);
    InstanceService::ChangeInstance(endArea, glm::vec3(0.0f), -1, false, std::nullopt, false);
}

void CreditsScroll::StartDown() {
    MenuInput::StartDown();
    if (isMainMenu) CloseMenu();
}

void CreditsScroll::DeclineDown() {
    MenuInput::DeclineDown();
    if (isMainMenu) CloseMenu();
}

void CreditsScroll::CloseMenu() {
    AudioService::PlaySound("audio_ui_general_back");
    // Hidden first, so the credits and the menu do not show together.
    if (baseObject) baseObject->SetActive(false);
    if (menu) menu->TurnOn();
}

}  // namespace game
