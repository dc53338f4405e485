// Scripted sequences: commands acting in order on game time, nesting under a condition read at
// build time, skipping (with and without finishing the commands), starting by name through the
// trigger service, the input lock, and the start-up switch of scene objects.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Interaction/InteractObject.h"
#include "game/Triggers/Sequences/SequenceCommand.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/TimeService.h"
#include "tests/support/EngineFixture.h"

namespace triggertest {

/// What the test commands did, with the game time they did it at.
std::vector<std::pair<std::string, float>>& Journal() {
    // One journal serves the whole test program, so the fixture clears it before each test. Being
    // local to the function, it is built on first use.
    static std::vector<std::pair<std::string, float>> journal;
    return journal;
}
void Note(const std::string& what) { Journal().emplace_back(what, engine::Time::time()); }

/// Acts after an optional interval: appended after it, or joined to it (acting when it starts).
class NoteCommand : public game::SequenceCommand {
public:
    // Also the name of the object that carries the command, when the object is built by
    // NoteJson().
    std::string label;
    float interval = 0.0f;
    bool joined = false;
    // Names the fields that scene JSON may set. A field left out keeps its default from above.
    static void Describe(engine::Fields<NoteCommand>& f) {
        f("label", &NoteCommand::label);
        f("interval", &NoteCommand::interval);
        f("joined", &NoteCommand::joined);
    }
    // The base step comes first and the optional interval is added to it. A joined callback starts
    // together with the last appended item, an appended one after it. With an interval of 1 the
    // joined note is therefore written at 0 seconds and the appended one at 1, while the step
    // lasts one second either way. The callbacks hold `this`, so the command has to outlive the
    // sequence.
    engine::Sequence Execute() override {
        engine::Sequence step = SequenceCommand::Execute();
        if (interval > 0.0f) step.AppendInterval(interval);
        if (joined) step.JoinCallback([this] { Note(label); });
        else step.AppendCallback([this] { Note(label); });
        return step;
    }
    void FinishEarly() override {
        SequenceCommand::FinishEarly();
        // The suffix lets a test tell a command that was finished early from one whose turn came
        // in the sequence.
        Note(label + ":early");
    }
};

/// Like the item command: its step action is its FinishEarly, whose effect must not repeat.
class GiveOnceCommand : public game::SequenceCommand {
public:
    engine::Sequence Execute() override {
        engine::Sequence step = SequenceCommand::Execute();
        // The ordinary step goes through FinishEarly() too, so playing this command already marks
        // it as finished, and a later skip finds the mark and gives nothing.
        step.AppendCallback([this] { FinishEarly(); });
        return step;
    }
    void FinishEarly() override {
        // The mark must be read before the base call below sets it. In the other order "given"
        // would never be noted.
        if (!_finishedEarlyOnce) Note("given");
        SequenceCommand::FinishEarly();
    }
};

/// A one-second tween of `value` from 0 to 10.
class SlideCommand : public game::SequenceCommand {
public:
    float value = 0.0f;
    engine::Sequence Execute() override {
        engine::Sequence step = SequenceCommand::Execute();
        // Each build starts the slide from 0 again, so a replay does not begin at the 10 left by
        // the last one.
        value = 0.0f;
        step.Append(engine::Tweens::To(
            this, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f));
        return step;
    }
};

// Registration lets a scene create the component from its type name in JSON.
CASEBOOK_REGISTER_COMPONENT(NoteCommand)
CASEBOOK_REGISTER_COMPONENT(GiveOnceCommand)
CASEBOOK_REGISTER_COMPONENT(SlideCommand)

namespace {

using game::SequenceTrigger;
using game::TriggerService;

// The label becomes the object's name as well, so a trigger reaches the command as "Parent/label".
std::string NoteJson(const char* label, float interval = 0.0f, bool joined = false) {
    return std::string(R"({"name": ")") + label + R"(", "components": [{"type": "NoteCommand", "fields": {"label": ")" +
           label + R"(", "interval": )" + std::to_string(interval) + R"(, "joined": )" + (joined ? "true" : "false") +
           "}}]}";
}

// `commands` is a list of quoted paths and sets the playing order; the order of `children` does
// not matter. Outer, for instance, lists X, Y, Inner as children but plays X, Inner, Y.
// `extraFields` follows the command list directly, so it has to begin with a comma. The component
// starts disabled and waits to be played by name.
std::string Trigger(const std::string& name, const std::string& commands, const std::string& children,
                    const std::string& extraFields = "") {
    return R"({"name": ")" + name + R"(", "tag": "Trigger", "components": [{"type": "SequenceTrigger", "enabled": false,
               "fields": {"Commands": [)" + commands + "]" + extraFields + R"(}}], "children": [)" + children + "]}";
}

class Sequences : public testsupport::EngineFixture {
protected:
    // The order matters: the bool and the checks that scenes refer to are written before the bool
    // service is set up and before either scene loads.
    Sequences() {
        Journal().clear();
        content().Write("resources/Bools/b_test.json", R"({"type": "StateBool", "fields": {"data": {"Value": false}}})");
        content().Write("resources/Checks/c_test.json", R"({"type": "CheckBool", "fields": {"stateBool": "b_test"}})");
        content().Write("resources/Checks/c_true.json", R"({"type": "CheckAlwaysTrue", "fields": {}})");
        content().Write("resources/Checks/c_false.json", R"({"type": "CheckAlwaysFalse", "fields": {}})");
        game::BoolService::Setup();
        LoadScene("Services", R"({"objects": [{"name": "Services", "components": [{"type": "TimeService"},
            {"type": "DebugService"}, {"type": "MenuService"}, {"type": "TriggerService"}]}]})");
        // The services must survive the load of "Area" below, since the tests work through them.
        engine::GameObject::DontDestroyOnLoad(engine::GameObject::Find("Services"));
        const std::string scene =
            R"({"objects": [{"name": "Detective", "components": [{"type": "PlayerUnit"}]},)" +
            Trigger("Ordered", R"("Ordered/A", "Ordered/B", "Ordered/C", "Ordered/D")",
                    NoteJson("A") + "," + NoteJson("B", 1.0f) + "," + NoteJson("C", 1.0f, true) + "," + NoteJson("D")) + "," +
            Trigger("Outer", R"("Outer/X", "Outer/Inner", "Outer/Y")",
                    NoteJson("X") + "," + NoteJson("Y") + "," +
                        Trigger("Inner", R"("Outer/Inner/N")", NoteJson("N"),
                                R"(, "SubSequence": true, "SubStateCheck": "c_test")")) + "," +
            Trigger("Skippable", R"("Skippable/G", "Skippable/A", "Skippable/W", "Skippable/S", "Skippable/D")",
                    R"({"name": "G", "components": [{"type": "GiveOnceCommand"}]},)" + NoteJson("A") + "," +
                        NoteJson("W", 1.0f) + "," + R"({"name": "S", "components": [{"type": "SlideCommand"}]},)" +
                        NoteJson("D")) + "," +
            Trigger("Locked", R"("Locked/L")", NoteJson("L", 1.0f), R"(, "DisableInputOnStart": true)") + "," +
            Trigger("Empty", "", "") + "," + Trigger("Held", "", "", R"(, "EndsOnSequenceFinish": false)") + "," +
            Trigger("Hidden", "", "") + "]}";
        LoadScene("Area", scene);
        // Counts the ends announced by the service, whether a trigger ran out, was killed or could
        // not start.
        TriggerService::OnTriggerEnded.Add([this] { ++ended; });
    }
    // The pause is global, so it is lifted even when a failed assertion leaves a test halfway
    // through.
    ~Sequences() override {
        game::TimeService::SetPause(false);
    }

    static SequenceTrigger* Get(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<SequenceTrigger>();
    }
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& [label, time] : Journal()) labels.push_back(label);
        return labels;
    }
    // Gives the first time the label was noted, or -1 if it never was, which lies far outside the
    // tolerance of the time checks.
    static float TimeOf(const std::string& label) {
        for (const auto& [what, time] : Journal())
            if (what == label) return time;
        return -1.0f;
    }
    // Counts lines, not occurrences: each line that contains the fragment adds one, however often
    // it appears in it.
    static int DevCount(const engine::LogCapture& log, const std::string& fragment) {
        int count = 0;
        for (const engine::LogLine& line : log.devLines()) count += line.text.find(fragment) != std::string::npos;
        return count;
    }

    int ended = 0;
};

TEST_F(Sequences, CommandsActInOrderWithAppendedAndJoinedStepsOnGameTime) {
    const float start = engine::Time::time();
    TriggerService::PlayTrigger("Ordered");
    EXPECT_TRUE(Journal().empty()) << "no step acts inside PlayTrigger";
    Step();
    EXPECT_EQ(Labels(), std::vector<std::string>{"A"});
    game::TimeService::SetPause(true);
    // Three seconds is longer than the whole two-second sequence, so it would have finished here
    // if the pause did not hold it.
    engine().StepSeconds(3.0);
    EXPECT_EQ(Labels(), std::vector<std::string>{"A"}) << "a paused game holds the sequence";
    game::TimeService::SetPause(false);
    engine().StepSeconds(2.2);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "B", "C", "D"}));
    // A callback can act only on a step, so times may be off by a frame or so. The three paused
    // seconds do not show up in the differences below, because game time stood still as well.
    constexpr float kFrame = 1.0f / 60.0f;
    EXPECT_NEAR(TimeOf("A") - start, 0.0f, 2 * kFrame);
    EXPECT_NEAR(TimeOf("B") - start, 1.0f, 2 * kFrame) << "appended after its interval";
    EXPECT_NEAR(TimeOf("C") - start, 1.0f, 2 * kFrame) << "joined: acts as its interval starts";
    EXPECT_NEAR(TimeOf("D") - start, 2.0f, 2 * kFrame) << "after C's interval";
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(TriggerService::InCutscene);
    // The trigger's component is switched off again at the end, as it was in the scene.
    EXPECT_FALSE(Get("Ordered")->enabled());
}

TEST_F(Sequences, ANestedTriggerIsIncludedOnlyWhenItsConditionHoldsAtBuildTime) {
    TriggerService::PlayTrigger("Outer");
    game::BoolService::SetBool("b_test", true);  // too late: the outer sequence is already built
    engine().StepSeconds(0.2);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"X", "Y"}));

    Journal().clear();
    // Playing again builds a new sequence, and this time the condition is read as true, so Inner
    // takes its place between X and Y.
    TriggerService::PlayTrigger("Outer");
    engine().StepSeconds(0.2);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"X", "N", "Y"}));
    // Two plays give two ends: the nested trigger in the second one announces none of its own.
    EXPECT_EQ(ended, 2);
}

TEST_F(Sequences, SkippingMidSequenceFinishesEveryCommandOnceAndRunsNoPendingAction) {
    engine::LogCapture log(true);
    TriggerService::PlayTrigger("Skippable");
    Step();
    // G and A have no delay and act in the first step. W then waits for its second, with the slide
    // and D still behind it.
    ASSERT_EQ(Labels(), (std::vector<std::string>{"given", "A"}));
    int completed = 0;
    Get("Skippable")->Completed.Add([&] { ++completed; });
    TriggerService::KillCurrentTrigger(true);
    // A acted already and is still told to finish, so protection against repeating an effect lies
    // with the command, as in GiveOnceCommand. S is absent because it notes nothing; its value is
    // checked below.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"given", "A", "A:early", "W:early", "D:early"}))
        << "the item is not given twice; W and D see only their end states";
    auto* slide = engine::GameObject::Find("Skippable/S")->GetComponent<SlideCommand>();
    EXPECT_EQ(slide->value, 10.0f) << "the tween jumped to its end";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(TriggerService::InCutscene);
    engine().StepSeconds(2.0);
    EXPECT_EQ(Labels().size(), 5u) << "nothing runs after the skip";
    // The one line comes from the skip. A second would mean that the sequence's own completion had
    // also run.
    EXPECT_EQ(DevCount(log, "Finished trigger: Skippable"), 1) << "the completion callback was removed";
}

TEST_F(Sequences, KillingWithoutFinishingRunsNoCommandButStillEnds) {
    TriggerService::PlayTrigger("Skippable");
    Step();
    // With false the commands' FinishEarly() is not called, so no ":early" note appears, and the
    // waiting callbacks of W and D do not run either.
    TriggerService::KillCurrentTrigger(false);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"given", "A"}));
    // The tween is nevertheless taken to its end value, although the slide had not begun.
    EXPECT_EQ(engine::GameObject::Find("Skippable/S")->GetComponent<SlideCommand>()->value, 10.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(TriggerService::InCutscene);
}

TEST_F(Sequences, FinishedEarlyOnceIsSetByFinishEarlyAndClearedByTheNextBuild) {
    auto* give = engine::GameObject::Find("Skippable/G")->GetComponent<game::SequenceCommand>();
    TriggerService::PlayTrigger("Skippable");
    // Nothing has been stepped yet, so the command is built but has not acted.
    EXPECT_FALSE(give->finishedEarlyOnce());
    TriggerService::KillCurrentTrigger(true);
    EXPECT_TRUE(give->finishedEarlyOnce());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"given", "A:early", "W:early", "D:early"}))
        << "skipped before its step: FinishEarly gives the item";
    // Building the sequence again clears the mark through the base Execute(). Without that, the
    // item could be given just once in the life of the object.
    TriggerService::PlayTrigger("Skippable");
    EXPECT_FALSE(give->finishedEarlyOnce());
    Step();
    // Four notes come from the skip, then "given" and "A" from the new start, six in all. Index 4
    // is thus the first note of the replay, and asserting the size keeps that access in range.
    ASSERT_EQ(Labels().size(), 6u);
    EXPECT_EQ(Labels().at(4), "given") << "a fresh start gives again";
}

TEST_F(Sequences, AMissingOrInactiveTriggerEndsAtOnceInsidePlayTrigger) {
    struct Case {
        const char* name;
        const char* warning;
    };
    engine::GameObject::Find("Hidden")->SetActive(false);  // registered at the scene load, deactivated since
    const Case cases[] = {
        {"Nope", "Warning! Trigger was not found!! Check your trigger name: |Nope|"},
        {"Hidden", "Warning! Trigger GameObject was not active in hierarchy! Check your trigger: |Hidden|"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log(true);
        ended = 0;
        TriggerService::PlayTrigger(c.name);
        // No step has run, so the end was announced during the call. Something waiting for the
        // trigger to end is therefore released even when the trigger cannot start.
        EXPECT_EQ(ended, 1) << c.name;
        EXPECT_FALSE(TriggerService::InCutscene) << c.name;
        EXPECT_FALSE(TriggerService::_currentTrigger) << c.name;
        EXPECT_TRUE(log.ContainsDev(c.warning)) << c.name;
    }
}

TEST_F(Sequences, AnEmptyTriggerEndsAtTheFirstUpdateUnlessItWaitsForItsEnd) {
    TriggerService::PlayTrigger("Empty");
    // Even with no commands the trigger counts as running until the next step, so a caller may see
    // the cutscene flag set after PlayTrigger() returns.
    EXPECT_TRUE(TriggerService::InCutscene);
    EXPECT_EQ(ended, 0);
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(TriggerService::InCutscene);

    TriggerService::PlayTrigger("Held");
    engine().StepSeconds(2.0);
    // Its "EndsOnSequenceFinish" is false, so running out of commands does not end it and the
    // cutscene lasts until EndCurrentTrigger() is called.
    EXPECT_TRUE(TriggerService::InCutscene);
    EXPECT_EQ(ended, 1);
    TriggerService::EndCurrentTrigger();
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(TriggerService::InCutscene);
}

TEST_F(Sequences, TheInputLockHoldsWhileTheTriggerRunsUnlessAConversationIsLive) {
    game::PlayerUnit& detective = *game::PlayerUnit::Instance;
    // Input is switched on first, so that finding it off below can be put down to the lock.
    detective.EnableInput();
    std::vector<bool> hud;
    // The events are kept in order, which shows the HUD being hidden once and then shown once,
    // without repeats.
    game::MenuService::Instance->OnHideHUD.Add([&](bool hide) { hud.push_back(hide); });

    TriggerService::PlayTrigger("Locked");
    EXPECT_TRUE(TriggerService::InCutscene);
    EXPECT_TRUE(game::MenuService::CutsceneForceNoMenu);
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    EXPECT_FALSE(detective.inputEnabled());
    EXPECT_EQ(hud, std::vector<bool>{true});
    // Locked holds a single one-second command, so it has ended by now and the lock should be
    // gone.
    engine().StepSeconds(1.2);
    EXPECT_FALSE(TriggerService::InCutscene);
    EXPECT_FALSE(game::MenuService::CutsceneForceNoMenu);
    EXPECT_FALSE(game::InteractObject::DisabledInteraction);
    EXPECT_TRUE(detective.inputEnabled());
    EXPECT_EQ(hud, (std::vector<bool>{true, false}));

    // A live conversation owns the lock: none is applied, none is lifted.
    game::DialogueService::InDialogue = true;
    TriggerService::PlayTrigger("Locked");
    EXPECT_FALSE(game::MenuService::CutsceneForceNoMenu);
    game::InteractObject::DisabledInteraction = true;  // as the conversation set it
    engine().StepSeconds(1.2);
    // Had the trigger's end lifted the lock, this would be false and the player could interact in
    // the middle of the conversation.
    EXPECT_TRUE(game::InteractObject::DisabledInteraction);
    EXPECT_EQ(hud.size(), 2u);
}

TEST_F(Sequences, PlayAndSkipRunsTheFinishedFormWithoutTouchingTheCutscene) {
    TriggerService::PlayAndSkipTrigger("Skippable");
    // The commands are finished inside the call, without a step. The item is given because its
    // mark was cleared by the build and nothing had set it yet.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"given", "A:early", "W:early", "D:early"}));
    EXPECT_FALSE(TriggerService::InCutscene);
    // Neither call announces an end, not even for the unknown name below, where PlayTrigger()
    // would. Code waiting for that event must not start its trigger this way.
    EXPECT_EQ(ended, 0);
    engine::LogCapture log(true);
    TriggerService::PlayAndSkipTrigger("Nope");
    EXPECT_TRUE(log.ContainsDev("Warning! Trigger was not found!! Check your trigger name: |Nope|"));
    EXPECT_EQ(ended, 0);
}

TEST_F(Sequences, AJournalPageThatCannotOpenStaysPending) {
    SequenceTrigger::OpenMenu = 2;
    TriggerService::PlayTrigger("Empty");
    Step();
    // The pending page does not hold the trigger back: it ends as usual.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(SequenceTrigger::OpenMenu, 2);
}

TEST_F(Sequences, AStartUpSwitchShowsHidesOrDestroysItsObjectOnce) {
    struct Case {
        const char* check;
        bool negate;
        bool destroyOnFail;
        bool active;
        bool destroyed;
    };
    // The switch fails when the check's result equals `negate`. A failed object is destroyed if
    // `destroyOnFail` is set and merely deactivated otherwise. So "c_true" negated fails and is
    // destroyed, while "c_false" negated passes and stays active.
    const Case cases[] = {
        {"c_true", false, true, true, false},  {"c_false", false, true, false, true},
        {"c_true", true, true, false, true},   {"c_false", true, true, true, false},
        {"c_false", false, false, false, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        // The scenes are added to one another, so each row needs its own name for the lookup to
        // find the right object.
        const std::string name = "Switched" + std::to_string(index++);
        LoadScene(name, R"({"objects": [{"name": ")" + name + R"(", "components": [{"type":
            "SetObjectActiveOnSceneStart", "fields": {"stateCheck": ")" + c.check + R"(", "negate": )" +
                            (c.negate ? "true" : "false") + R"(, "destroyOnFail": )" +
                            (c.destroyOnFail ? "true" : "false") + "}}]}]}",
                  engine::LoadSceneMode::Additive);
        Step();
        // Inactive objects have to be included, or a hidden object would look the same as a
        // destroyed one.
        engine::GameObject* object = engine::GameObject::FindIncludingInactive(name);
        EXPECT_EQ(object == nullptr, c.destroyed) << name;
        if (object) {
            EXPECT_EQ(object->activeSelf(), c.active) << name;
        }
    }
}

}  // namespace
}  // namespace triggertest
