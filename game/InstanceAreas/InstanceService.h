#pragma once
// InstanceService: the areas of the world by name, the area change and the per-area snapshots of
// savable world objects that the save keeps.
//
// An area change: (autosave) -> pause, interactions off, HUD hidden, running sequence and
// conversation ended -> snapshot of the area left -> fade to dark (0.5 s) -> 0.6 s dark -> pools
// emptied -> "Scene_Loading" with the loading overlay -> the area scene -> its snapshot restored,
// the detective and the follower placed, FinishedLoadingScene -> 0.5 s -> (2 s more after an
// autosave or to the main menu) -> reveal, unpaused -> 0.4 s later playable. Instant changes use
// 0.3 s, 0.4 s and 0.15 s for the first three waits.
//
// Only one change loads at a time: a change asked for before the running one has begun its reveal
// is ignored (engine log), so two loads never overlap. One asked for after the reveal began, while
// LoadingScene is still set, runs: the first playable frame of the area being shown comes at once,
// then the new change takes the controls away again. A save naming an area that is not known
// applies nothing.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/Saving/InstanceSave.h"

namespace game {

class GameSave;

class InstanceService : public engine::Behaviour {
public:
    static constexpr const char* kLoadingScene = "Scene_Loading";
    static constexpr const char* kMainMenuArea = "MainMenuArea";
    static constexpr int kMainMenuRoom = 22;
    static constexpr float kAutoSaveInterval = 20.0f;

    static engine::Ref<InstanceService> Instance;
    /// The area shown or being loaded; none before set-up and while a save is being applied.
    static engine::Ref<InstanceArea> CurrentInstance;
    /// The snapshots by area name; the keys are also the areas visited.
    static engine::OrderedMap<std::string, InstanceSave> InstanceSaves;
    /// Every area by name; absent until Setup.
    static std::optional<std::map<std::string, engine::Ref<InstanceArea>>> Instances;
    std::vector<InstanceArea*> InstanceAreas;
    static bool hasInstanceSave;
    glm::vec3 playerTeleportPosition{0.0f};
    std::optional<std::string> teleportName;
    int roomToLoad = -1;
    static bool _needsSetup;
    bool _hasSetup = false;
    /// Raised after every area scene has been restored and the detective placed.
    engine::Event<> FinishedLoadingScene;
    engine::Sequence _fadeSequence;
    float _lastTimeSaved = -155.0f;
    /// From the start of a change until 0.4 s after the new area begins to show.
    static bool LoadingScene;
    static bool InstantLoad;
    static bool _delayFadeDown;
    static float SceneLoadTime;
    /// The position the save keeps and the pause menu's unstuck entry uses.
    static glm::vec3 PlayerSavePosition;

    static void Describe(engine::Fields<InstanceService>& f) { f("InstanceAreas", &InstanceService::InstanceAreas); }

    void Awake() override;
    void OnDestroy() override;

    static void Setup();
    static void ChangeInstance(InstanceArea* newArea, const glm::vec3& teleportPlayerPosition, int room,
                               bool canAutoSave, const std::optional<std::string>& teleportName, bool instant);
    static void ChangeToMainMenu(bool dontSave);
    static bool IsMainMenu();
    static bool CheckForAutoSave(bool forceSave);
    static engine::OrderedMap<std::string, InstanceSave> SaveInstances();
    /// Applies the area part of a save and starts the change into its area; false (nothing
    /// applied) when the save names an area that is not known.
    static bool LoadSaves(const GameSave& save);
    static void CheckAndCreateInstanceSave();
    static void ReloadInstance(bool unpauseTime, const glm::vec3& position);

private:
    static bool CanStartChange(const InstanceArea* newArea);
    static void PrepareChange(bool autoSaved, bool instant, int room);
    static void LeaveCurrentArea();
    void FadeUp();
    /// Set from the start of a change until its reveal begins.
    bool _changeBeforeReveal = false;
    engine::Routine LoadSceneAsync(std::string sceneName);
    void OnLoadingSceneLoaded();
    void OnAreaSceneLoaded();
    void LoadInstanceSaveData(engine::Scene* scene, engine::LoadSceneMode mode);
    static void TakePlayerSavePosition();
    void PlaceDetective();
    static void LoadInstanceData();
    void FadeDown();
    void RevealArea();
    static void BecomePlayable();
};

}  // namespace game
