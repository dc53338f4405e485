/*
 * Takes the game from one area to another. ChangeInstance may autosave, snapshots the area being
 * left, makes the new one current and fades to dark; a coroutine then loads the loading scene and
 * the area scene. The scene-loaded handler restores the area's snapshot and places the detective,
 * while delayed calls lead through FadeDown and RevealArea to BecomePlayable. Static fields carry
 * the state between these steps, and _changeBeforeReveal refuses a second change until the reveal.
 * Areas are found by asset name in Instances, which Setup must have filled.
 */
#include "game/InstanceAreas/InstanceService.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"  // FadeAnimation describes its canvas and images
#include "engine/ui/Image.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/CrocUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceSnapshot.h"
#include "game/Interaction/DoorObject.h"
#include "game/Interaction/DoorService.h"
#include "game/Interaction/InteractObject.h"
#include "game/Interaction/InteractionChecker.h"
#include "game/Saving/GameSave.h"
#include "game/Saving/SaveService.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/DebugService.h"
#include "game/Utility/FadeAnimation.h"
#include "game/Utility/Pooling/PoolService.h"
#include "game/Utility/ServiceSingleton.h"
#include "game/Utility/TimeService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InstanceService)

engine::Ref<InstanceService> InstanceService::Instance;
engine::Ref<InstanceArea> InstanceService::CurrentInstance;
// The latest snapshot of each area, keyed by the area's asset name.
engine::OrderedMap<std::string, InstanceSave> InstanceService::InstanceSaves;
// Has no value until Setup runs, which LoadSaves uses to tell whether it must call it.
std::optional<std::map<std::string, engine::Ref<InstanceArea>>> InstanceService::Instances;
bool InstanceService::hasInstanceSave = false;
// Set by each change and cleared by the first area scene that has a detective, so restoring and
// placing happen once per change.
bool InstanceService::_needsSetup = true;
// True from PrepareChange until BecomePlayable, which is longer than _changeBeforeReveal, cleared
// at the reveal.
bool InstanceService::LoadingScene = false;
bool InstanceService::InstantLoad = false;
bool InstanceService::_delayFadeDown = false;
// Real seconds spent on both scene loads of a change, summed frame by frame.
float InstanceService::SceneLoadTime = 0.0f;
glm::vec3 InstanceService::PlayerSavePosition{0.0f};

// Puts the static state back to its initial values; a new static field needs a line here too, or
// its value carries over into the next run.
CASEBOOK_RESET_EACH_RUN([] {
    InstanceService::CurrentInstance.reset();
    InstanceService::InstanceSaves.clear();
    InstanceService::Instances.reset();
    InstanceService::hasInstanceSave = false;
    InstanceService::_needsSetup = true;
    InstanceService::LoadingScene = false;
    InstanceService::InstantLoad = false;
    InstanceService::_delayFadeDown = false;
    InstanceService::SceneLoadTime = 0.0f;
    InstanceService::PlayerSavePosition = glm::vec3(0.0f);
})

namespace {

constexpr int kFadeSortingOrder = 100;
// Seconds between the start of the reveal and the return of the controls.
constexpr float kRevealToPlayable = 0.4f;
constexpr float kDelayedRevealHold = 2.0f;

// Leaving one of these scenes makes neither an autosave nor a snapshot.
bool IsOpeningScene(const std::string& sceneName) { return sceneName == "OpeningScene" || sceneName == "IntroScene"; }

bool IsServicesScene(const std::string& sceneName) {
    return sceneName == "Scene_Services" || sceneName == "Scene_Services2";
}

// Compared with 1e-10 by its callers, which treats any vector shorter than 0.00001 as zero without
// a square root.
float SquaredLength(const glm::vec3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

// The stream's default format keeps six significant digits, so 1.2345678 becomes 1.23457.
std::string SecondsText(float seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

/// The scene whose area is current at start-up: the active one, or the one beside the services.
std::string StartSceneName() {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    std::string name = active ? active->name() : std::string();
    if (!IsServicesScene(name)) return name;
    const engine::Scene* second = engine::SceneManager::GetSceneAt(1);
    return second ? second->name() : std::string();
}

// Gives null both for an unknown name and before Setup has run, so callers need a single test.
InstanceArea* KnownArea(const std::string& name) {
    if (!InstanceService::Instances) return nullptr;
    const auto found = InstanceService::Instances->find(name);
    return found == InstanceService::Instances->end() ? nullptr : found->second.get();
}

}  // namespace

void InstanceService::Awake() {
    // Setup reads Instance, so the claim comes first; a component that fails to claim it neither
    // sets up nor listens.
    if (!ClaimInstance(Instance, this)) return;
    Setup();
    engine::SceneManager::sceneLoaded().Add(this, &InstanceService::LoadInstanceSaveData);
}

void InstanceService::OnDestroy() {
    // Only the claimed instance added the listener in Awake, so only it removes one.
    if (Instance.get() != this) return;
    engine::SceneManager::sceneLoaded().Remove(this, &InstanceService::LoadInstanceSaveData);
}

void InstanceService::Setup() {
    // Starts from an empty map, dropping earlier entries. If the service is missing the map stays
    // empty and lookups by name find nothing.
    Instances.emplace();
    if (!Instance) {
        engine::Log::Error("the areas cannot be set up without the area service");
        return;
    }
    Instance->_hasSetup = true;
    const std::string sceneName = StartSceneName();
    InstanceArea* matched = nullptr;
    for (InstanceArea* area : Instance->InstanceAreas) {
        if (!area) continue;
        (*Instances)[area->assetName()] = area;
        if (area->sceneName == sceneName) matched = area;  // the last match wins
    }
    // When no area uses the start scene, the test area becomes current.
    CurrentInstance = matched ? matched : KnownArea("TestMovementArea");
    if (!CurrentInstance) engine::Log::Error("the area \"TestMovementArea\" is missing from the area list");
}

// ---- autosave and snapshots ------------------------------------------------------------------

// An autosave happens at most once per 20 s of game time, never on leaving the opening scenes and
// never while a scripted sequence runs; a forced save skips every test.
bool InstanceService::CheckForAutoSave(bool forceSave) {
    const float now = engine::Time::time();
    if (!forceSave) {
        // Without a service the fallback lets the interval test pass even at time 0, as 0 - (-155)
        // is 155 s.
        const float lastSaved = Instance ? Instance->_lastTimeSaved : -155.0f;
        if (!(now - lastSaved > kAutoSaveInterval)) return false;
        if (!CurrentInstance || IsOpeningScene(CurrentInstance->sceneName)) return false;
        if (TriggerService::InCutscene) return false;
    }
    SaveService::CreateSave(0);
    // Forced saves are recorded as well, so they also push back the next automatic one.
    if (Instance) Instance->_lastTimeSaved = now;
    DebugService::Log("Creating Autosave.");
    return true;
}

void InstanceService::CheckAndCreateInstanceSave() {
    if (!CurrentInstance) return;
    // Replaces any earlier snapshot of the same area.
    InstanceSaves[CurrentInstance->assetName()] = InstanceSnapshot::Take();
}

engine::OrderedMap<std::string, InstanceSave> InstanceService::SaveInstances() {
    // The area being played has no up-to-date entry until it is left, so a fresh one is taken
    // before the map is copied out.
    CheckAndCreateInstanceSave();
    return InstanceSaves;
}

bool InstanceService::LoadSaves(const GameSave& save) {
    if (!Instances) Setup();
    InstanceArea* area = KnownArea(save.CurrentInstance);
    if (!area) {
        engine::Log::Error("the save names the unknown area \"" + save.CurrentInstance + "\"; it was not applied");
        return false;
    }
    // ChangeInstance makes the same test, but by then CurrentInstance and InstanceSaves would
    // already be replaced; testing first leaves a refused load without effect.
    if (!CanStartChange(area)) return false;
    CurrentInstance.reset();  // the area shown now must not be snapshotted over the loaded snapshots
    InstanceSaves = save.InstanceSaves;
    ChangeInstance(area, save.PlayerPosition, save.CurrentRoom, false, std::nullopt, false);
    return true;
}

// ---- starting a change ---------------------------------------------------------------------

void InstanceService::ChangeToMainMenu(bool dontSave) {
    InstanceArea* mainMenu = KnownArea(kMainMenuArea);
    // Tested before saving, so a refused change writes no save.
    if (!mainMenu || !CanStartChange(mainMenu)) return;
    // Saved here while the area being left is still current; ChangeInstance is then told not to
    // autosave.
    if (!dontSave) SaveService::CreateSave(0);
    ChangeInstance(mainMenu, glm::vec3(0.0f), kMainMenuRoom, false, std::nullopt, false);
}

bool InstanceService::IsMainMenu() {
    const InstanceArea* mainMenu = KnownArea(kMainMenuArea);
    return mainMenu && CurrentInstance.get() == mainMenu;
}

void InstanceService::ReloadInstance(bool /*unpauseTime*/, const glm::vec3& position) {
    if (!Instance || !CurrentInstance) return;
    // A zero position means the last teleport target, which PlaceDetective replaces with the
    // scene's own placement when none was given.
    const glm::vec3 target = SquaredLength(position) < 1e-10f ? Instance->playerTeleportPosition : position;
    ChangeInstance(CurrentInstance.get(), target, Instance->roomToLoad, true, std::nullopt, false);
}

// Has no side effects beyond the log, so callers can ask before they change state of their own.
bool InstanceService::CanStartChange(const InstanceArea* newArea) {
    const std::string name = newArea ? newArea->assetName() : std::string("no area");
    if (!Instance) {
        engine::Log::Error("area change to " + name + " ignored: there is no area service");
        return false;
    }
    if (!newArea) {
        engine::Log::Error("area change ignored: no area was given");
        return false;
    }
    // One load at a time: a second change before the reveal would start its loads over the first's.
    if (Instance->_changeBeforeReveal) {
        engine::Log::Warning("area change to " + name + " ignored: an area change is already running");
        return false;
    }
    return true;
}

void InstanceService::ChangeInstance(InstanceArea* newArea, const glm::vec3& teleportPlayerPosition, int room,
                                     bool canAutoSave, const std::optional<std::string>& teleportName, bool instant) {
    if (!CanStartChange(newArea)) return;
    // Between a reveal and its first playable frame: that frame's step runs now, before this
    // change takes the controls away again.
    Instance->_fadeSequence.Complete(true);
    // The autosave runs while the area being left is still current, so the save holds it.
    const bool autoSaved = canAutoSave && CheckForAutoSave(false);
    // Comes after the autosave because it needs the result and pauses the game.
    PrepareChange(autoSaved, instant, room);
    Instance->playerTeleportPosition = teleportPlayerPosition;
    Instance->teleportName = teleportName;
    Instance->roomToLoad = room;
    // Must run before CurrentInstance changes, since the snapshot is stored under the current
    // area's name. It also precedes LeaveCurrentArea, which ends triggers and conversations.
    if (CurrentInstance && !IsOpeningScene(CurrentInstance->sceneName)) CheckAndCreateInstanceSave();
    CurrentInstance = newArea;
    // On a reload the old and new area are the same, so the snapshot just taken normally makes
    // this true.
    hasInstanceSave = InstanceSaves.contains(newArea->assetName());
    LeaveCurrentArea();
    Instance->FadeUp();
}

void InstanceService::PrepareChange(bool autoSaved, bool instant, int room) {
    LoadingScene = true;
    // Held until RevealArea; meanwhile CanStartChange turns down further changes.
    Instance->_changeBeforeReveal = true;
    if (PlayerUnit::Instance && PlayerUnit::Instance->interactionChecker)
        PlayerUnit::Instance->interactionChecker->ClearAll();
    MenuService::PauseMenuUsable = false;
    InstantLoad = instant;
    // Going to the main menu room or having just autosaved keeps the screen covered for
    // kDelayedRevealHold longer.
    _delayFadeDown = room == kMainMenuRoom || autoSaved;
    _needsSetup = true;
    TimeService::SetPause(true);
}

void InstanceService::LeaveCurrentArea() {
    // This is the detective of the scene being left; the one in the new scene is stopped in
    // LoadInstanceSaveData.
    if (PlayerUnit::Instance) PlayerUnit::Instance->DisableMovement = true;
    TriggerService::KillCurrentTrigger(false);
    DialogueService::EndConversationEarly();
    InteractObject::DisableInteractions(true);
    MenuService::HideHud(true);
}

// ---- fade to dark and loads ----------------------------------------------------------------

void InstanceService::FadeUp() {
    if (FadeAnimation::Instance)
        FadeAnimation::Instance->Play(InstantLoad ? 0.3f : 0.5f, -1.0f, 0.5f, kFadeSortingOrder, false, true, false);
    _fadeSequence = engine::Tweens::CreateSequence();
    // PrepareChange has paused the game, so the sequence runs on unscaled time to reach its
    // callback.
    _fadeSequence.SetUnscaled().SetLink(this);
    const std::string sceneName = CurrentInstance->sceneName;
    // The load starts 0.1 s after the first time given to Play: 0.6 s against 0.5, or 0.4 against
    // 0.3 for an instant change.
    _fadeSequence.InsertCallback(InstantLoad ? 0.4f : 0.6f, [this, sceneName] {
        PoolService::ClearAllPools();
        StartCoroutine(LoadSceneAsync(sceneName));
    });
}

// The name is taken by value because the coroutine still needs it after its suspensions, when a
// reference to the caller's string could be dangling.
engine::Routine InstanceService::LoadSceneAsync(std::string sceneName) {
    SceneLoadTime = 0.0f;
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(kLoadingScene);
    while (!operation->IsDone()) {
        SceneLoadTime += engine::Time::unscaledDeltaTime();
        co_await engine::WaitForNextFrame();
    }
    // Called between the two loads, so the load animation is requested once the loading scene is
    // in and before the area scene starts.
    OnLoadingSceneLoaded();
    operation = engine::SceneManager::LoadSceneAsync(sceneName);
    while (!operation->IsDone()) {
        SceneLoadTime += engine::Time::unscaledDeltaTime();
        co_await engine::WaitForNextFrame();
    }
    // A failed load is only logged and the flow goes on; stopping here would leave the game paused
    // and _changeBeforeReveal set, so no later change could start.
    if (operation->failed()) engine::Log::Error("the area scene \"" + sceneName + "\" could not be loaded");
    OnAreaSceneLoaded();
}

void InstanceService::OnLoadingSceneLoaded() {
    if (FadeAnimation::Instance) FadeAnimation::Instance->ShowLoadAnimation(_delayFadeDown);
}

void InstanceService::OnAreaSceneLoaded() {
    if (CurrentInstance) AudioService::SetMusicType(CurrentInstance->musicType);
    // Waits in unscaled time since the game is still paused; the link ties the call to this
    // component.
    engine::Tweens::DelayedCall(
        InstantLoad ? 0.15f : 0.5f,
        [this] {
            DebugService::Log("Scene loaded in " + SecondsText(SceneLoadTime) + "s");
            FadeDown();
        },
        engine::TweenTime::Unscaled)
        .SetLink(this);
}

// ---- the area scene's set-up ---------------------------------------------------------------

void InstanceService::LoadInstanceSaveData(engine::Scene* scene, engine::LoadSceneMode /*mode*/) {
    // The loading scene also raises this event; skipping it keeps _needsSetup for the area scene
    // that follows.
    if (scene && scene->name() == kLoadingScene) return;
    if (CurrentInstance) {
        const std::string& name = CurrentInstance->assetName();
        DebugService::Log("Loading Instance: " + name);
        if (name != "TestMovementArea" && name != "SplashArea") AudioService::BeginMusic();
        // Read before the detective is placed, so without a marker it is the position the scene
        // gave, not the teleport target.
        TakePlayerSavePosition();
    }
    // Without a detective the flag stays set, and a later scene load can still do the set-up.
    if (PlayerUnit::Instance && _needsSetup) {
        _needsSetup = false;
        // The detective of the new scene stays still until the area is playable, like the one left.
        if (LoadingScene) PlayerUnit::Instance->DisableMovement = true;
        // The snapshot is restored first, so a given teleport target has the last word on where
        // the detective stands.
        LoadInstanceData();
        PlaceDetective();
    }
    FinishedLoadingScene.Invoke();
}

void InstanceService::TakePlayerSavePosition() {
    // Prefers the scene's marker, then the detective's position, then the origin.
    if (const engine::GameObject* marker = engine::GameObject::Find("SAVE_POSITION"))
        PlayerSavePosition = marker->transform()->position();
    else if (PlayerUnit::Instance)
        PlayerSavePosition = PlayerUnit::Instance->transform()->position();
    else
        PlayerSavePosition = glm::vec3(0.0f);
}

void InstanceService::LoadInstanceData() {
    if (!CurrentInstance) return;
    const auto found = InstanceSaves.find(CurrentInstance->assetName());
    // An area without a snapshot, such as one on its first visit, stays as its scene was loaded.
    if (found != InstanceSaves.end()) InstanceSnapshot::Restore(found->second);
}

// A zero position with no teleport point keeps the detective where the scene placed it. An
// unknown teleport point (an empty name included) leaves the detective at the given position and
// the follower at the origin.
void InstanceService::PlaceDetective() {
    PlayerUnit& detective = *PlayerUnit::Instance;
    const bool namedPoint = teleportName && !teleportName->empty();
    if (SquaredLength(playerTeleportPosition) < 1e-10f && !namedPoint) {
        // Remembers the scene's own placement, so a later ReloadInstance without a position
        // returns there.
        playerTeleportPosition = detective.transform()->position();
        return;
    }
    // Without a teleport name the follower shares the detective's target; with one it gets a
    // position of its own below.
    glm::vec3 followerTarget = playerTeleportPosition;
    if (teleportName) {
        glm::vec3 position(0.0f);
        glm::vec3 followerPosition(0.0f);
        if (DoorService::Instance && DoorService::Instance->GetPosition(*teleportName, position, followerPosition))
            playerTeleportPosition = position;
        followerTarget = followerPosition;
    }
    const MovingUnit::FacingDirection facing = DoorObject::EnterNewAreaDirection;
    detective.TeleportToPosition(playerTeleportPosition, facing);
    if (CrocUnit::Instance) CrocUnit::Instance->TeleportToPosition(followerTarget, facing);
    // The direction is used once; left in place it would also turn the detective after a later
    // change that did not set it.
    DoorObject::EnterNewAreaDirection = MovingUnit::FacingDirection::None;
}

// ---- the reveal ----------------------------------------------------------------------------

void InstanceService::FadeDown() {
    // Holds for 2 s or not at all; both cases take the same path through RevealArea.
    engine::Tweens::DelayedCall(
        _delayFadeDown ? kDelayedRevealHold : 0.0f, [this] { RevealArea(); }, engine::TweenTime::Unscaled)
        .SetLink(this);
}

void InstanceService::RevealArea() {
    // New changes are accepted from here, before the area is playable. ChangeInstance then
    // completes _fadeSequence, which runs the pending BecomePlayable early.
    _changeBeforeReveal = false;
    // Finishes the fade-up sequence before its handle is replaced.
    _fadeSequence.Complete(true);
    _fadeSequence = engine::Tweens::CreateSequence();
    _fadeSequence.SetLink(this);
    if (FadeAnimation::Instance) {
        // This one area is given 3 s instead of 0.5 s as the last of Play's three times.
        const bool slowReveal = CurrentInstance && CurrentInstance->assetName() == "DuckApartment";
        FadeAnimation::Instance->HideLoadAnimation();
        FadeAnimation::Instance->Play(0.0f, 0.0f, slowReveal ? 3.0f : 0.5f, kFadeSortingOrder, false, true, false);
    }
    // Unlike the fade-up, the new sequence is not set to unscaled time, so the pause has to end
    // for its callback to be reached.
    TimeService::SetPause(false);
    _fadeSequence.InsertCallback(kRevealToPlayable, &InstanceService::BecomePlayable);
}

// The first playable frame: a conversation or a sequence running now keeps the controls it set.
void InstanceService::BecomePlayable() {
    // The load counts as over and the pause menu returns even when the test below leaves the other
    // controls alone.
    LoadingScene = false;
    MenuService::PauseMenuUsable = true;
    if (DialogueService::InDialogue || TriggerService::InCutscene) return;
    InteractObject::DisableInteractions(false);
    MenuService::HideHud(false);
    if (PlayerUnit::Instance) PlayerUnit::Instance->DisableMovement = false;
}

}  // namespace game
