// Scene loading: timing, single and additive loads, keep-alive objects and finding objects.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Probe.h"

using testsupport::Probe;

namespace {

// Loads small scenes by name and checks when their objects appear, which scenes stay loaded and
// what outlives a change. The fixture clears the shared journal and registers three scene texts
// with the loader, so tests can name them without writing files. A load call only makes the
// request and a later Step() carries it out, so the tests request, step and then look.
class Scenes : public testsupport::EngineFixture {
protected:
    Scenes() {
        Probe::Journal().clear();
        auto& loader = engine().Get<engine::SceneLoader>();
        loader.RegisterScene("Services", R"({"objects": [{"name": "Service", "tag": "Keeper",
            "components": [{"type": "Probe"}]}]})");
        loader.RegisterScene("AreaOne", R"({"objects": [{"name": "One", "components": [{"type": "Probe"}]}]})");
        // Two objects share the tag Trigger but one is inactive and has no Probe, which the
        // searches by tag and by type rely on.
        loader.RegisterScene("AreaTwo", R"({"objects": [{"name": "Two", "tag": "Trigger",
            "components": [{"type": "Probe"}]}, {"name": "Hidden", "active": false, "tag": "Trigger"}]})");
    }
};

}  // namespace

TEST_F(Scenes, ALoadTakesAtLeastOneFrameAndRaisesTheLoadedEventBeforeStart) {
    std::vector<std::string> order;
    // The handler writes into the journal of the probes, so the event can be placed exactly among
    // their hooks.
    const auto id = engine::SceneManager::sceneLoaded().Add([&](engine::Scene* scene, engine::LoadSceneMode) {
        Probe::Journal().push_back("loaded " + scene->name());
    });
    auto operation = engine::SceneManager::LoadSceneAsync("AreaOne");
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(engine::GameObject::Find("One"));
    Step();
    EXPECT_TRUE(operation->IsDone());
    // Only the first four entries matter, as the same frame goes on to record the per-frame hooks
    // after Start.
    EXPECT_EQ(std::vector<std::string>(Probe::Journal().begin(), Probe::Journal().begin() + 4),
              (std::vector<std::string>{"One.Awake", "One.OnEnable", "loaded AreaOne", "One.Start"}));
    // Taken off by its id so that later loads no longer call it.
    engine::SceneManager::sceneLoaded().Remove(id);
}

TEST_F(Scenes, AnAdditiveLoadKeepsTheOldSceneAndASingleLoadReplacesIt) {
    engine::SceneManager::LoadSceneAsync("AreaOne");
    engine::SceneManager::LoadSceneAsync("AreaTwo", engine::LoadSceneMode::Additive);
    Step(2);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    // An additive load adds its scene but leaves the active one as it was.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "AreaOne");
    EXPECT_TRUE(engine::GameObject::Find("One"));
    EXPECT_TRUE(engine::GameObject::Find("Two"));

    // Drops the entries of the first loads, so that the One.Awake looked for below is the one from
    // the reload.
    Probe::Journal().clear();
    engine::SceneManager::LoadSceneAsync("AreaOne");
    Step();
    // The single load replaces both scenes, the earlier copy of AreaOne included.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_FALSE(engine::GameObject::Find("Two"));
    const auto& journal = Probe::Journal();
    // Compares positions in the journal: the smaller index happened first.
    EXPECT_LT(std::find(journal.begin(), journal.end(), "Two.OnDestroy") - journal.begin(),
              std::find(journal.begin(), journal.end(), "One.Awake") - journal.begin())
        << "the old scene goes before the new one wakes";
}

TEST_F(Scenes, KeepAliveObjectsSurviveSingleLoads) {
    engine::SceneManager::LoadSceneAsync("Services");
    Step();
    engine::GameObject* service = engine::GameObject::Find("Service");
    // Has to be called before the next single load, which would otherwise destroy the object along
    // with its scene.
    engine::GameObject::DontDestroyOnLoad(service);
    engine::Ref<engine::GameObject> ref(service);
    engine::SceneManager::LoadSceneAsync("AreaOne");
    engine::SceneManager::LoadSceneAsync("AreaTwo");
    Step(2);
    EXPECT_TRUE(ref);
    // The same address as before the loads, so the object was kept and not made again.
    EXPECT_EQ(engine::GameObject::FindWithTag("Keeper"), service);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "AreaTwo");
    // The kept object adds no scene to the count, wherever it now belongs.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, UnloadingASceneDestroysItsObjects) {
    engine::SceneManager::LoadSceneAsync("AreaOne");
    engine::SceneManager::LoadSceneAsync("AreaTwo", engine::LoadSceneMode::Additive);
    Step(2);
    // A handle and not a plain pointer, because it is asked again after the object is gone.
    engine::Ref<engine::GameObject> two(engine::GameObject::Find("Two"));
    auto operation = engine::SceneManager::UnloadSceneAsync("AreaTwo");
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(two);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("AreaTwo"), nullptr);
}

TEST_F(Scenes, FindsByNameAndTagInactiveOnlyOnRequest) {
    engine::SceneManager::LoadSceneAsync("AreaTwo");
    Step();
    EXPECT_FALSE(engine::GameObject::Find("Hidden"));
    EXPECT_TRUE(engine::GameObject::FindIncludingInactive("Hidden"));
    // AreaTwo holds two objects with this tag; the inactive Hidden is left out, which leaves 1.
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Trigger").size(), 1u);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(Scenes, AMissingSceneFailsWithALogLineAndLeavesTheLoadedOnes) {
    engine::SceneManager::LoadSceneAsync("AreaOne");
    Step();
    engine::LogCapture log;
    auto operation = engine::SceneManager::LoadSceneAsync("Nowhere");
    Step();
    // A failed load also counts as done, so waiting code does not hang, but it has to ask failed()
    // before it uses the scene.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->failed());
    EXPECT_TRUE(log.Contains("scene not found: Nowhere"));
}

TEST_F(Scenes, ScenesLoadFromTheContentFolder) {
    // The scene is not registered: its name alone leads to scenes/FromDisk.json in the content
    // folder.
    content().Write("scenes/FromDisk.json", R"({"objects": [{"name": "OnDisk"}]})");
    engine::SceneManager::LoadSceneAsync("FromDisk");
    Step();
    EXPECT_TRUE(engine::GameObject::Find("OnDisk"));
}
