/*
 * Turns the position of the glass into entering, leaving and finding. Update compares the spot's
 * rectangle with the glass and passes the result to EnterClue, which maintains the shared queue
 * and the current spot. When the current spot sees the glass slow down, it calls CheckForFindClue
 * on the glass, which calls back into FoundClue here. Leaving and finding both end in
 * DeselectSpot, which hands over to the next queued spot or clears the shared state.
 */
#include "game/UI/Scripts/InvestigationMenu/InvestigateSpot.h"

#include <algorithm>

#include "engine/core/RunStatics.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/Audio/AudioService.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/UI/Scripts/InvestigationMenu/SpyglassPosition.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InvestigateSpot)

std::vector<engine::Ref<InvestigateSpot>> InvestigateSpot::_enteredSpots;
engine::Ref<InvestigateSpot> InvestigateSpot::_currentSpot;
bool InvestigateSpot::_zoomedOut = false;

namespace {

CASEBOOK_RESET_EACH_RUN([] { InvestigateSpot::ResetShared(); })

constexpr float kCurrentScale = 1.4f;
constexpr float kRestingScale = 1.0f;
constexpr float kRumbleHigh = 0.0f;
constexpr float kRumbleLow = 0.1f;
constexpr const char* kEnterSound = "audio_ui_inspect_clue_enter";

// The instance reference may still point at a glass that is being destroyed, so callers get null
// for it.
SpyglassPosition* Glass() {
    SpyglassPosition* glass = SpyglassPosition::Instance.get();
    return engine::IsAlive(glass) ? glass : nullptr;
}

bool GlassMovingFast() {
    const SpyglassPosition* glass = Glass();
    return glass && glass->MovingFast;
}

void SetScale(InvestigateSpot& spot, float scale) { spot.transform()->setLocalScale(glm::vec3(scale)); }

}  // namespace

void InvestigateSpot::Describe(engine::Fields<InvestigateSpot>& f) {
    f.Inherit<BaseButton>();
    f("index", &InvestigateSpot::index);
    f("wordKeys", &InvestigateSpot::wordKeys);
    f("wordClueKeys", &InvestigateSpot::wordClueKeys);
    f("unlockWord", &InvestigateSpot::unlockWord);
    f("unlockWord2", &InvestigateSpot::unlockWord2);
}

void InvestigateSpot::ResetShared() {
    _enteredSpots.clear();
    _currentSpot.reset();
    _zoomedOut = false;
}

void InvestigateSpot::OnEnable() {
    BaseButton::OnEnable();
    _firstFrame = true;
}

void InvestigateSpot::Update() {
    // Testing starts one frame late, by when a glass enabled together with the spot has been
    // through LateUpdate and MovingFast holds a measured value.
    if (_firstFrame) {
        _firstFrame = false;
        return;
    }
    if (!_found) EnterClue(GlassIsOver());
    // Tested after EnterClue, which may just have made this spot current or released it.
    if (_currentSpot.get() != this) return;
    if (!_found) {
        // Repeated each frame because the attempt in SelectSpot does nothing while the glass is
        // still moving fast.
        ZoomOut();
        // The flag makes the check run once per slowdown instead of in each slow frame; fast
        // movement below arms it again.
        if (!_selectable && !GlassMovingFast()) {
            _selectable = true;
            if (SpyglassPosition* glass = Glass()) glass->CheckForFindClue();
        }
    }
    if (_selectable && GlassMovingFast()) _selectable = false;
}

bool InvestigateSpot::GlassIsOver() const {
    const SpyglassPosition* glass = Glass();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
    // Without a glass the answer is false, so a spot that was entered leaves again.
    if (!glass || !rect) return false;
    const auto corners = rect->worldCorners();
    const std::array<glm::vec2, 4> quad{glm::vec2(corners[0]), glm::vec2(corners[1]), glm::vec2(corners[2]),
                                        glm::vec2(corners[3])};
    return engine::UiSystem::QuadContains(quad, glass->ScreenPoint());
}

void InvestigateSpot::EnterClue(bool on) {
    if (on == _isEntered) return;
    _isEntered = on;
    OnEntering.Invoke(on);
    if (on) {
        // A spot entered while another is current only joins the queue and waits.
        if (!_currentSpot) SelectSpot(*this);
        _enteredSpots.emplace_back(this);
        return;
    }
    // Must precede DeselectSpot, which would otherwise find this spot at the front of the queue
    // and select it again.
    DropFromEntered(*this);
    if (_currentSpot.get() == this) DeselectSpot(*this, false);
}

void InvestigateSpot::ZoomOut() {
    // _zoomedOut keeps the rumble and the sound from repeating while the glass stays on a spot or
    // passes to a queued one.
    if (GlassMovingFast() || _zoomedOut) return;
    if (SpyglassPosition* glass = Glass()) glass->ZoomMagnifyingGlass();
    if (SettingsService::Instance().Vibration() && InputService::Instance)
        InputService::Instance->Rumble(-1.0f, kRumbleHigh, kRumbleLow);
    AudioService::PlaySound(kEnterSound);
    _zoomedOut = true;
}

void InvestigateSpot::SelectSpot(InvestigateSpot& spot) {
    // Tested before the assignment: during a handover the old spot is still current, so the glass
    // is not enlarged anew.
    if (!_currentSpot) ZoomOut();
    _currentSpot = &spot;
    SetScale(spot, kCurrentScale);
}

void InvestigateSpot::DeselectSpot(InvestigateSpot& spot, bool finding) {
    SetScale(spot, kRestingScale);
    // Spots of a picture that was closed meanwhile are gone: they are dropped, not selected.
    std::erase_if(_enteredSpots, [](const engine::Ref<InvestigateSpot>& entered) {
        return !entered || !engine::IsAlive(entered.get());
    });
    // With A and B queued and A gone, B becomes current and the glass stays enlarged.
    if (!_enteredSpots.empty()) {
        SelectSpot(*_enteredSpots.front());
        return;
    }
    _currentSpot.reset();
    InputService* input = InputService::Instance.get();
    // After a find the glass is not shrunk here, because its own found sequence does that when it
    // completes.
    if (finding) {
        if (input) input->KillRumble();
    } else if (_zoomedOut) {
        if (input) input->KillRumble();
        if (SpyglassPosition* glass = Glass()) glass->UnzoomMagnifyingGlass();
    }
    _zoomedOut = false;
}

bool InvestigateSpot::IsEnteredAndCurrent() const { return _currentSpot.get() == this && _selectable; }

// Clears _isEntered directly, so OnEntering is not raised with false. The event comes last, when
// the shared state is already settled. A joined spot that was never entered can arrive here too;
// dropping it from the queue then changes nothing.
void InvestigateSpot::FoundClue() {
    _found = true;
    _isEntered = false;
    DropFromEntered(*this);
    DeselectSpot(*this, true);
    OnFoundClue.Invoke();
}

void InvestigateSpot::DropFromEntered(const InvestigateSpot& spot) {
    std::erase_if(_enteredSpots, [&spot](const engine::Ref<InvestigateSpot>& entered) { return entered.get() == &spot; });
}

}  // namespace game
