// The object model's hooks: their order in a frame, under activation and deactivation, and
// destruction at the end of the frame.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Probe.h"

using testsupport::Probe;
using Journal = std::vector<std::string>;

namespace {

// Drives the engine a frame at a time through the fixture and compares what the hooks pushed into
// one shared journal with an exact list. Probes, a recording behaviour, a recording system and two
// routines write to the same journal, so one comparison shows their order relative to each other.
// Where set-up itself would leave entries, a test empties the journal before the part it measures.
// Later tests turn from order to what is left afterwards: handles, reused storage, parents,
// siblings and angles.
class Lifecycle : public testsupport::EngineFixture {
protected:
    // The journal is reached through a static call and outlives the fixture, so entries left by an
    // earlier test would break the exact comparisons. The base fixture is constructed before this
    // body runs, so anything it recorded is dropped too.
    Lifecycle() { Probe::Journal().clear(); }
    Journal& journal() { return Probe::Journal(); }

    // The shape tells two walks apart: depth first with the parent before its children gives A, B,
    // C, D, while level by level would give A, B, D, C.
    static constexpr const char* kTree = R"({"objects": [
        {"name": "A", "components": [{"type": "Probe"}], "children": [
            {"name": "B", "components": [{"type": "Probe"}], "children": [
                {"name": "C", "components": [{"type": "Probe"}]}]},
            {"name": "D", "components": [{"type": "Probe"}]}]}]})";
};

// A behaviour that records which engine step it saw first in each frame.
class StepRecorder : public engine::Behaviour {
public:
    void Update() override { Probe::Journal().push_back("Update"); }
    void LateUpdate() override { Probe::Journal().push_back("LateUpdate"); }
};

// Its hooks are the engine's own steps, so their entries frame those of behaviours and routines in
// the same journal.
class RecordingSystem : public engine::EngineSystem {
public:
    void FixedStep(double) override { Probe::Journal().push_back("FixedStep"); }
    void Input() override { Probe::Journal().push_back("Input"); }
    void Pointer() override { Probe::Journal().push_back("Pointer"); }
    void Tweens() override { Probe::Journal().push_back("Tweens"); }
    void Render() override { Probe::Journal().push_back("Render"); }
};

// Waits before it notes, so the call that starts it adds nothing to the journal. With frames = 1
// it leaves one "Routine" in the next frame and ends; with 0 it ends without waiting.
engine::Routine NoteEachFrame(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::WaitForNextFrame();
        Probe::Journal().push_back("Routine");
    }
}

engine::Routine NoteAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    Probe::Journal().push_back("EndOfFrame");
}

// The service rule: the first copy wins, a later one destroys its object in Awake.
struct Singleton : engine::Behaviour {
    // Static, so it lives on from one test to the next. A test that relies on the first copy
    // winning has to reset it before creating any.
    static inline engine::Ref<Singleton> instance;
    // Destroy only marks the object, and the rest of this body would still run, so the early
    // return is what keeps instance pointing at the first copy. Holding back OnEnable and Start
    // from the second copy is left to the engine.
    void Awake() override {
        if (instance) {
            engine::GameObject::Destroy(gameObject());
            return;
        }
        instance = this;
    }
    void OnEnable() override { Probe::Journal().push_back(name() + ".OnEnable"); }
    void Start() override { Probe::Journal().push_back(name() + ".Start"); }
};

}  // namespace

TEST_F(Lifecycle, AFrameRunsItsStepsInTheFixedOrder) {
    // The result is not needed: asking for the system is enough for the engine to call its steps
    // from then on.
    engine().Get<RecordingSystem>();
    auto* object = engine::GameObject::Create("Recorder");
    auto* recorder = object->AddComponent<StepRecorder>();
    Step();  // Start happens here
    journal().clear();
    // Both routines run to their first wait inside these calls, so they are already waiting when
    // the measured frame begins.
    recorder->StartCoroutine(NoteEachFrame(1));
    recorder->StartCoroutine(NoteAtEndOfFrame());
    Step();
    // 1/60 s is less than one 0.02 s fixed step on the first frame after a frame that had one;
    // the fixed step count depends on the accumulator, so only the order of the rest is asserted.
    std::erase(journal(), "FixedStep");
    // The routine waiting for the next frame resumes after Update and before Tweens, and the one
    // waiting for the end of the frame only after Render.
    EXPECT_EQ(journal(), (Journal{"Input", "Pointer", "Update", "Routine", "Tweens", "LateUpdate", "Render",
                                  "EndOfFrame"}));
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    engine().Get<RecordingSystem>();
    journal().clear();
    engine().StepSeconds(1.0);
    // With a fixed step of 0.02 s, one second holds 1.0 / 0.02 = 50 steps.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "FixedStep"), 50);
    journal().clear();
    // Fixed steps are fed by scaled time, so at scale 0 the same second yields none.
    engine().clock().timeScale = 0.0;
    engine().StepSeconds(1.0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "FixedStep"), 0);
}

TEST_F(Lifecycle, LoadingRunsCreationHooksParentFirstThenStartBeforeTheFirstUpdate) {
    LoadScene("Tree", kTree);
    // LoadScene has already carried the engine through a frame, since Start, Update and LateUpdate
    // are here without a Step(). Awake and OnEnable come as a pair for each object, but no Start
    // runs until the whole tree is awake, so a Start may rely on the Awake of any object in the
    // scene.
    EXPECT_EQ(journal(), (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable",
                                  "D.Awake", "D.OnEnable", "A.Start", "B.Start", "C.Start", "D.Start", "A.Update",
                                  "B.Update", "C.Update", "D.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate",
                                  "D.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivationDisablesTheSubtreeParentFirstAndReactivationEnablesItAgain) {
    LoadScene("Tree", kTree);
    journal().clear();
    // The pointer is kept because Find skips inactive objects and could not give B back for the
    // reactivation below.
    engine::GameObject* b = engine::GameObject::Find("B");
    b->SetActive(false);
    // No Step() lies between, so the hooks run inside SetActive itself.
    EXPECT_EQ(journal(), (Journal{"B.OnDisable", "C.OnDisable"}));
    // C was never switched off itself; an inactive ancestor is enough to hide it from Find.
    EXPECT_FALSE(engine::GameObject::Find("C"));
    EXPECT_TRUE(engine::GameObject::FindIncludingInactive("C"));

    journal().clear();
    Step();
    EXPECT_EQ(journal(), (Journal{"A.Update", "D.Update", "A.LateUpdate", "D.LateUpdate"}));

    journal().clear();
    b->SetActive(true);
    // Awake is not repeated: it belongs to the first activation only.
    EXPECT_EQ(journal(), (Journal{"B.OnEnable", "C.OnEnable"}));
}

TEST_F(Lifecycle, ObjectsCreatedInactiveAwakeOnlyWhenFirstActivated) {
    auto* object = engine::GameObject::Create("Late");
    // Has to come before AddComponent, because on an active object the probe would awake as soon
    // as it is added.
    object->SetActive(false);
    object->AddComponent<Probe>();
    Step();
    EXPECT_TRUE(journal().empty());
    object->SetActive(true);
    Step();
    EXPECT_EQ(journal(), (Journal{"Late.Awake", "Late.OnEnable", "Late.Start", "Late.Update", "Late.LateUpdate"}));
}

TEST_F(Lifecycle, ADisabledBehaviourAwakesButStartsOnlyOnceEnabled) {
    auto* object = engine::GameObject::Create("Off");
    auto* probe = object->AddComponent<Probe>();
    probe->setEnabled(false);
    // Drops what adding and disabling the probe recorded, Awake included, which is why the last
    // list begins with OnEnable.
    journal().clear();
    // Switching the object off and on must not bring back a behaviour whose own enabled flag is
    // false.
    object->SetActive(false);
    object->SetActive(true);
    Step(2);
    EXPECT_TRUE(journal().empty());
    probe->setEnabled(true);
    Step();
    EXPECT_EQ(journal(), (Journal{"Off.OnEnable", "Off.Start", "Off.Update", "Off.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyRemovesAtTheEndOfTheFrameAndRefsReadAsNoneAfterwards) {
    LoadScene("Tree", kTree);
    engine::GameObject* b = engine::GameObject::Find("B");
    engine::Ref<engine::GameObject> refB(b);
    // Points at a component two levels below A, inside the subtree of B, to show that destroying B
    // also ends the handles to its descendants' components.
    engine::Ref<Probe> refC(engine::GameObject::Find("C")->GetComponent<Probe>());
    journal().clear();

    engine::GameObject::Destroy(b);
    EXPECT_TRUE(refB) << "still there until the frame ends";
    // The raw pointer may be read only until the next Step(); after that only the handles can be
    // asked.
    EXPECT_TRUE(b->IsDestroying());
    EXPECT_FALSE(engine::GameObject::Find("B")) << "a destroyed object is not found any more";
    Step();
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refC);
    // B and C still exist during this frame but get no Update or LateUpdate in it. The teardown
    // comes after LateUpdate, parent first, and each object finishes its OnDisable and OnDestroy
    // before the next one begins.
    EXPECT_EQ(journal(), (Journal{"A.Update", "D.Update", "A.LateUpdate", "D.LateUpdate", "B.OnDisable",
                                  "B.OnDestroy", "C.OnDisable", "C.OnDestroy"}));
    EXPECT_EQ(engine::GameObject::Find("A")->childCount(), 1);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    auto* object = engine::GameObject::Create("Host");
    auto* probe = object->AddComponent<Probe>();
    engine::Ref<Probe> ref(probe);
    Step();
    // Given a component instead of an object, Destroy removes just that one, again at the end of
    // the frame.
    engine::GameObject::Destroy(probe);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(engine::GameObject::Find("Host"));
}

namespace {
struct alignas(64) WideProbe : engine::Behaviour {
    float lanes[16] = {};
};
struct LargeProbe : engine::Behaviour {
    char notes[4096] = {};
};
}  // namespace

// Components share storage with the others of their size: a place freed by a removed component
// goes to the next one, which is a new component to every handle; components aligned beyond the
// default, or too large to share, still get their own place.
TEST_F(Lifecycle, AComponentInTheFreedPlaceOfAnotherIsNewToEveryHandle) {
    auto* object = engine::GameObject::Create("Host");
    std::vector<engine::Ref<Probe>> removed;
    for (int i = 0; i < 3; ++i) removed.emplace_back(object->AddComponent<Probe>());
    // Removal waits for the end of the frame, so the handles still give valid pointers throughout
    // this loop. The Step() after it is what frees the places for the next three probes.
    for (const auto& ref : removed) engine::GameObject::Destroy(ref.get());
    Step();
    std::vector<Probe*> added;
    for (int i = 0; i < 3; ++i) added.push_back(object->AddComponent<Probe>());
    // A handle that knew only an address would read as set again here if a new probe had taken
    // over that place.
    for (const auto& ref : removed) EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponents<Probe>(), added);

    auto* wide = object->AddComponent<WideProbe>();
    // An address that is a multiple of 64 leaves no remainder, as alignas(64) on the type demands.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % 64, 0u);
    auto* large = object->AddComponent<LargeProbe>();
    // Index 4095 is the last of the 4096 characters, so the write reaches the far end of the
    // component's storage.
    large->notes[4095] = 'x';
    engine::GameObject::Destroy(object);
    Step();
    EXPECT_FALSE(engine::GameObject::Find("Host"));
}

TEST_F(Lifecycle, AHookThatThrowsIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    // Opened before the load, because LoadScene already runs the first Update and with it the
    // throw.
    engine::LogCapture log;
    LoadScene("Faulty", R"({"objects": [
        {"name": "Bad", "components": [{"type": "Probe", "fields": {"throwInUpdate": true}}]},
        {"name": "Good", "components": [{"type": "Probe"}]}]})");
    EXPECT_TRUE(log.Contains("Update of 'Bad' threw: probe failure"));
    // Good comes after Bad in the scene, so its Update is reached only if the exception is stopped
    // at the single hook and does not end the whole pass.
    EXPECT_NE(std::find(journal().begin(), journal().end(), "Good.Update"), journal().end());
    EXPECT_NE(std::find(journal().begin(), journal().end(), "Good.LateUpdate"), journal().end());
}

TEST_F(Lifecycle, ADuplicateThatDestroysItselfInAwakeGetsNoFurtherHooks) {
    Singleton::instance.reset();
    engine::GameObject::Create("First")->AddComponent<Singleton>();
    engine::GameObject::Create("Second")->AddComponent<Singleton>();
    Step();
    // Second lived until the end of the frame, yet neither its OnEnable nor its Start was called.
    EXPECT_EQ(journal(), (Journal{"First.OnEnable", "First.Start"}));
    EXPECT_FALSE(engine::GameObject::Find("Second"));
    EXPECT_EQ(Singleton::instance->name(), "First");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPositionAndRefusesCycles) {
    engine::LogCapture log;
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setLocalScale({2, 2, 2});
    auto* child = engine::GameObject::Create("Child");
    child->transform()->setPosition({12, 4, 0});
    child->SetParent(parent);
    EXPECT_NEAR(child->transform()->position().x, 12.0f, 1e-5f);
    // The parent sits at x = 10 with scale 2, so a world x of 12 becomes (12 - 10) / 2 = 1. The
    // world scale of 1 is kept the same way, as 1 / 2 = 0.5.
    EXPECT_NEAR(child->transform()->localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(child->transform()->localScale().x, 0.5f, 1e-5f);
    // Would close a loop of Parent and Child, so the call is refused with a log line and Parent
    // stays a root.
    parent->SetParent(child);
    EXPECT_TRUE(log.Contains("cannot make 'Parent' a child of its own descendant"));
    EXPECT_EQ(parent->parent(), nullptr);
}

// Per-frame hooks found three ways: a class's own, one inherited from a class between it and
// Behaviour, and both assumed for a behaviour handed over already made.
struct LateOnly : engine::Behaviour {
    void LateUpdate() override { Probe::Journal().push_back(name() + ".LateUpdate"); }
};
// Declares no hook of its own, so looking at this class alone would miss the LateUpdate it
// inherits.
struct InheritsLate : LateOnly {};
struct NamedSteps : engine::Behaviour {
    void Update() override { Probe::Journal().push_back(name() + ".Update"); }
    void LateUpdate() override { Probe::Journal().push_back(name() + ".LateUpdate"); }
};

TEST_F(Lifecycle, PerFrameHooksReachEveryClassThatHasThemWhileItIsEnabled) {
    engine::GameObject::Create("Own")->AddComponent<LateOnly>();
    engine::GameObject* inherited = engine::GameObject::Create("Inherited");
    inherited->AddComponent<InheritsLate>();
    // The unique_ptr hands ownership of the finished behaviour to the object.
    engine::GameObject::Create("Made")->AddComponent(std::make_unique<NamedSteps>());
    Step();
    // One hook runs over all the objects, in the order they were created, before the next hook
    // begins.
    EXPECT_EQ(journal(), (Journal{"Made.Update", "Own.LateUpdate", "Inherited.LateUpdate", "Made.LateUpdate"}));

    journal().clear();
    // Two ways of switching off are tried, the whole object and then a single behaviour; either
    // must stop the per-frame calls.
    inherited->SetActive(false);
    engine::GameObject::Find("Made")->GetComponent<NamedSteps>()->setEnabled(false);
    Step();
    EXPECT_EQ(journal(), (Journal{"Own.LateUpdate"}));
}

TEST_F(Lifecycle, SiblingOrderCanBeChanged) {
    auto* root = engine::GameObject::Create("Root");
    for (const char* name : {"a", "b", "c"}) engine::GameObject::Create(name, root);
    // The order goes from a, b, c to b, c, a, and SetSiblingIndex(0) below brings it back to a, b,
    // c, which leaves c at index 2.
    root->transform()->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(root->child(0)->name(), "b");
    EXPECT_EQ(root->child(2)->name(), "a");
    root->child(2)->SetSiblingIndex(0);
    EXPECT_EQ(root->child(0)->name(), "a");
    EXPECT_EQ(root->FindChild("c")->siblingIndex(), 2);
}

TEST_F(Lifecycle, EulerAnglesReadBackInRangeAndIdentityIsExactZero) {
    auto* object = engine::GameObject::Create("Turn");
    // Compared without a tolerance, so a tiny rounding remainder or a 360 in place of 0 would
    // fail.
    EXPECT_EQ(object->transform()->localEulerAngles(), glm::vec3(0.0f));
    // Angles read back between 0 and 360: -45 + 360 = 315 and 450 - 360 = 90, while 30 stays as it
    // is.
    object->transform()->setLocalEulerAngles({-45, 450, 30});
    const glm::vec3 e = object->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 315.0f, 1e-3f);
    EXPECT_NEAR(e.y, 90.0f, 1e-3f);
    EXPECT_NEAR(e.z, 30.0f, 1e-3f);
}
