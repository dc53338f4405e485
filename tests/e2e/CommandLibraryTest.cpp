// The scripted commands on the real Reception: each run to its end and each skipped (its trigger
// killed with the commands finished early) before and after its step acts, ending where the game
// expects either way; and the commands whose skip must not repeat what they started.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueCutscene.h"
#include "game/Dialogue/DialogueCutsceneBackground.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"
#include "game/Gameplay/Units/CrocUnit.h"
#include "game/Gameplay/Units/SpriteAnimator.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/DoorObject.h"
#include "game/Interaction/InteractObject.h"
#include "game/Triggers/Sequences/Commands/ChangeSpriteCommand.h"
#include "game/Triggers/Sequences/Commands/DelayCommand.h"
#include "game/Triggers/Sequences/Commands/EnterDoorCommand.h"
#include "game/Triggers/Sequences/Commands/FadeCommand.h"
#include "game/Triggers/Sequences/Commands/MoveUnitCommand.h"
#include "game/Triggers/Sequences/Commands/PlayCustomCommand.h"
#include "game/Triggers/Sequences/Commands/PlayParticleSystemCommand.h"
#include "game/Triggers/Sequences/Commands/SetFacingDirectionCommand.h"
#include "game/Triggers/Sequences/Commands/SetObjectActiveCommand.h"
#include "game/Triggers/Sequences/Commands/UnlockDoorCommand.h"
#include "game/Triggers/Sequences/CustomCommands/DoorAnimationCommand.h"
#include "game/Triggers/Sequences/CustomCommands/GoToCreditsOnEndCommand.h"
#include "game/Triggers/Sequences/CustomCommands/LoadSaveCommand.h"
#include "game/Triggers/Sequences/CustomCommands/PaintingSwingCommand.h"
#include "game/Triggers/Sequences/CustomCommands/Play3DAnimationCommand.h"
#include "game/Triggers/Sequences/CustomCommands/UnlockAchievementCommand.h"
#include "game/Triggers/Sequences/CustomCommands/UnlockCrocForVelt2.h"
#include "game/Triggers/Sequences/CustomCommands/WaitForCroc.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "game/Utility/SettingsService.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "tests/support/ReceptionFixture.h"

namespace {

using game::MovingUnit;
using game::SequenceTrigger;
using Facing = MovingUnit::FacingDirection;

// Builds sequences in code and plays them in the live Reception. The order of use is fixed:
// NewTrigger makes a dormant trigger, Add or AddCustom hangs commands on it in running order,
// enabling it starts the sequence, and Skip ends it early. Area changes are counted by polling, so
// a test that needs the count must step through StepWatching.
class Commands : public testsupport::ReceptionFixture {
protected:
    /// A trigger of its own in the Reception, not started yet.
    SequenceTrigger* NewTrigger(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // The object is inactive while the component is added and disabled, so the trigger does
        // not start before it has any commands. Activating the object afterwards leaves the
        // trigger dormant until a test enables it.
        object->SetActive(false);
        auto* trigger = object->AddComponent<SequenceTrigger>();
        trigger->setEnabled(false);
        object->SetActive(true);
        return trigger;
    }
    template <class C>
    C* Add(SequenceTrigger* trigger) {
        // Each command sits on a child object of the trigger, and the order of the Add calls is
        // the order in the list. The typed pointer is returned so that the test can fill in the
        // fields before the start.
        auto* command = engine::GameObject::Create(trigger->name() + " step", trigger->gameObject())->AddComponent<C>();
        trigger->Commands.emplace_back(command);
        return command;
    }
    /// A custom command run by a PlayCustomCommand on the same object, as scenes place them.
    template <class C>
    C* AddCustom(SequenceTrigger* trigger) {
        // Only the PlayCustomCommand enters the trigger's list; the custom command is reached
        // through it, which is why the link set below is needed.
        auto* play = Add<game::PlayCustomCommand>(trigger);
        auto* custom = play->gameObject()->AddComponent<C>();
        play->customCommand = custom;
        return custom;
    }
    // The true asks for the remaining commands to be finished early, which is what makes this a
    // skip and not a plain stop.
    static void Skip(SequenceTrigger* trigger) { trigger->Kill(true); }

    std::string CurrentArea() const {
        return game::InstanceService::CurrentInstance ? game::InstanceService::CurrentInstance->assetName() : "";
    }
    /// Counts an area change that has started since the last look.
    void WatchAreaChanges() {
        // Counts the change from not loading to loading, so a load lasting many frames counts
        // once. It has to be asked on each frame: two loads with no idle look between them would
        // count as one.
        if (game::InstanceService::LoadingScene && !wasLoading_) ++areaChanges;
        wasLoading_ = game::InstanceService::LoadingScene;
    }
    void StepWatching(double seconds) {
        // The condition is false throughout, so the full time is stepped, with a look at the
        // loading state along the way.
        StepUntil([] { return false; }, seconds, [this] { WatchAreaChanges(); });
    }

    int areaChanges = 0;
    static engine::GameObject* Find(const char* path) { return engine::GameObject::Find(path); }

private:
    // The state at the last look; it begins as false, so a load already under way at the first
    // look is counted.
    bool wasLoading_ = false;
};

// --- one command each, run, skipped before its step and skipped after it ------------------------

enum class When { RunToEnd, SkippedBeforeItsStep, SkippedAfterItsStep };

// Wording for the failure messages, to tell which of the three runs of a case went wrong.
const char* WhenName(When when) {
    return when == When::RunToEnd ? "run to its end" : when == When::SkippedBeforeItsStep ? "skipped before its step"
                                                                                          : "skipped after its step";
}

std::string FacingName(Facing facing) { return facing == Facing::Left ? "left" : facing == Facing::Right ? "right" : "none"; }

// Gives x and z in whole tenths, 29.97 becoming 300, so that tiny float differences do not
// separate two equal ends. The y part is left out, which is why the painting's turn about y is
// handed over as x.
std::string Rounded(const glm::vec3& v) {
    return std::to_string(static_cast<int>(std::lround(v.x * 10))) + "," +
           std::to_string(static_cast<int>(std::lround(v.z * 10)));
}

// All three functions are called once for each of the three runs, so they must bear repeating: a
// reset has to undo what the previous run left, and an author must cope with objects it has
// already prepared.
struct Case {
    const char* name;
    /// Puts the Reception back as it was before the command.
    std::function<void()> reset;
    /// Fills the trigger with the command under test.
    std::function<void(SequenceTrigger*)> author;
    /// What a player sees of the end state, as text.
    std::function<std::string()> endState;
    /// How long a skipped command's end takes to show.
    double settle = 0.5;
};

TEST_F(Commands, EachCommandEndsInTheSameStateWhetherItRunsOrIsSkipped) {
    game::PlayerUnit* duck = player;
    auto* door = Find("Door_Storeroom")->GetComponent<game::DoorObject>();
    auto* apartmentDoor = Find("Door_ToApartment")->GetComponent<game::DoorObject>();
    engine::GameObject* plant = Find("Plant");
    // Two units along x from where the detective stands now. The reset goes back by the same two
    // units, so each run walks the same stretch.
    const glm::vec3 walkGoal = At() + glm::vec3(2.0f, 0.0f, 0.0f);
    game::CrocUnit* croc = game::CrocUnit::Instance.get();
    auto* dust = engine::GameObject::Create("Looping dust")->AddComponent<engine::ParticleSystem>();
    // A looping system is still playing when the end state is read. One that played once for its
    // 0.3 s would be still by then, whether or not the command had worked.
    dust->loop = true;
    auto* painting = engine::GameObject::Create("Painting by the door")->AddComponent<game::PaintingSavable>();
    dust->duration = 0.3f;
    const std::vector<Case> cases = {
        {"facing", [=] { duck->SetFacingDirection(Facing::Right); },
         [=, this](SequenceTrigger* t) {
             // The reset turns him right and the command left, so a run in which the command did
             // nothing would show up as a different end.
             auto* c = Add<game::SetFacingDirectionCommand>(t);
             c->unit = duck;
             c->facingDirection = Facing::Left;
         },
         [=] { return FacingName(duck->currentDirection); }},
        {"object switch", [=] { plant->SetActive(true); },
         [=, this](SequenceTrigger* t) {
             auto* c = Add<game::SetObjectActiveCommand>(t);
             c->target = plant;
             c->On = false;
         },
         [=] { return std::string(plant->activeSelf() ? "on" : "off"); }},
        {"door lock", [=] { door->Locked = true; },
         [=, this](SequenceTrigger* t) {
             auto* c = Add<game::UnlockDoorCommand>(t);
             c->door = door;
             c->locked = false;
         },
         [=] { return std::string(door->Locked ? "locked" : "open"); }},
        {"walk", [=] { duck->TeleportToPosition(walkGoal - glm::vec3(2.0f, 0.0f, 0.0f), Facing::Right); },
         [=, this](SequenceTrigger* t) {
             auto* c = Add<game::MoveUnitCommand>(t);
             c->unit = duck;
             // One point makes the path, so the walk's end and the point where a skip places him
             // are the same spot.
             c->Positions = {game::MovePosition(walkGoal.x, walkGoal.y, walkGoal.z)};
             c->endFacingDirection = Facing::Left;
             c->IsWalking = true;
         },
          // A walk stops within a step of its point; a skip puts the detective on it.
         [=] {
             // The distance becomes a word before the ends are compared, so a walker half a unit
             // short and a skipped one exactly on the point give the same text.
             const bool there = glm::distance(duck->transform()->position(), walkGoal) < 0.6f;
             return std::string(there ? "at the point" : "short of it") + " facing " + FacingName(duck->currentDirection);
         }},
        {"door swing", [=] { apartmentDoor->door3D->setLocalEulerAngles(glm::vec3(0.0f)); },
         [=, this](SequenceTrigger* t) {
             auto* c = AddCustom<game::DoorAnimationCommand>(t);
             c->door = apartmentDoor;
             c->Open = false;
         },
         [=] { return Rounded(apartmentDoor->door3D->localEulerAngles()); }},
        {"croc unlocked",
         [] {
             auto& done = game::InvestigateMenu::CompletedInspections;
             // Takes out every entry of that name, so a duplicate left by one run cannot spoil the
             // next.
             done.erase(std::remove(done.begin(), done.end(), "InspectionObject_Croc"), done.end());
         },
         [=, this](SequenceTrigger* t) {
             // Resources are loaded as const while the command's field wants a plain pointer,
             // hence the cast.
             AddCustom<game::UnlockCrocForVelt2>(t)->crocChar =
                 const_cast<game::DialogueCharacter*>(engine::Resources::Load<game::DialogueCharacter>("Velt2_CharCroc"));
         },
         [] {
             const auto& done = game::InvestigateMenu::CompletedInspections;
             const auto& record = game::SuspectService::GetSuspect(
                 *engine::Resources::Load<game::DialogueCharacter>("Velt2_CharCroc"));
             // The entries are counted, not just looked for: a skip that repeated the step would
             // give "2 inspection" and differ from the full run.
             return std::to_string(std::count(done.begin(), done.end(), "InspectionObject_Croc")) + " inspection, " +
                    std::to_string(std::count(record.foundsAttributes.begin(), record.foundsAttributes.end(), true)) +
                    " attributes";
         }},
        {"sprite", [=] { croc->spriteAnimator->spriteRenderer->sprite = "Croc"; },
         [=, this](SequenceTrigger* t) {
             auto* c = Add<game::ChangeSpriteCommand>(t);
             c->character = croc->spriteAnimator;
             c->sprite = "CrocSurprised";
         },
         [=] { return croc->spriteAnimator->spriteRenderer->sprite; }},
        {"looping particles", [=] { dust->Stop(); },
         [=, this](SequenceTrigger* t) { Add<game::PlayParticleSystemCommand>(t)->particles = dust; },
         [=] { return std::string(dust->IsPlaying() ? "playing" : "still"); }},
        {"achievement", [] { game::AchievementService::Load({}); },
         [=, this](SequenceTrigger* t) { AddCustom<game::UnlockAchievementCommand>(t)->achievementKey = "Achievement.Feather"; },
         [] { return std::string(game::AchievementService::IsUnlocked("Achievement.Feather") ? "unlocked" : "locked"); }},
        {"painting", [=] { painting->transform()->setLocalEulerAngles(glm::vec3(0.0f)); },
         [=, this](SequenceTrigger* t) { AddCustom<game::PaintingSwingCommand>(t)->painting = painting; },
         [=] { return Rounded(glm::vec3(painting->transform()->localEulerAngles().y, 0.0f, 0.0f)); }, 2.0},
        {"prop animation",
         [=] {
             // The object switch case above leaves the plant off, so it is turned on again before
             // it is animated.
             plant->SetActive(true);
             plant->transform()->setLocalEulerAngles(glm::vec3(0.0f));
         },
         [=, this](SequenceTrigger* t) {
             auto* animator = plant->GetComponent<engine::Animator>();
             // The author runs three times on the same plant, so the animator and its state are
             // made on the first run and reused after that.
             if (!animator) {
                 animator = plant->AddComponent<engine::Animator>();
                 engine::AnimatorState tipped;
                 tipped.name = "Tipped";
                 // The present position is kept, so playing the state changes only the rotation.
                 tipped.localPosition = plant->transform()->localPosition();
                 // A turn about z, because Rounded keeps z: the tipped plant reads as 300 tenths.
                 tipped.localEulerAngles = {0.0f, 0.0f, 30.0f};
                 // Shorter than the 0.5 s a skipped case is given to settle, so the animation is
                 // over when its end is read.
                 tipped.duration = 0.4f;
                 animator->states = {tipped};
             }
             auto* c = AddCustom<game::Play3DAnimationCommand>(t);
             c->animator = animator;
             c->animationName = "Tipped";
         },
         [=] { return Rounded(plant->transform()->localEulerAngles()); }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> ends;
        for (When when : {When::RunToEnd, When::SkippedBeforeItsStep, When::SkippedAfterItsStep}) {
            // State is reset and a new trigger built for each run, so nothing carries over from a
            // trigger that was already killed.
            c.reset();
            SequenceTrigger* trigger = NewTrigger(std::string("Scripted ") + c.name);
            c.author(trigger);
            // Enabling is the start. The author must have filled the list by now.
            trigger->setEnabled(true);
            // No frame has been stepped since the start, so the skip meets commands that have not
            // yet acted.
            if (when == When::SkippedBeforeItsStep) Skip(trigger);
            // One frame lets the step act. The second kind of skip comes straight after it, while
            // anything the step began is still going on.
            Step();
            if (when == When::SkippedAfterItsStep) Skip(trigger);
            // A full run gets 4 s to play out, while a skipped one gets only its settle time,
            // since a skip should arrive at the end almost at once.
            engine().StepSeconds(when == When::RunToEnd ? 4.0 : c.settle);
            ends.push_back(c.endState());
            EXPECT_FALSE(trigger->enabled()) << c.name << ", " << WhenName(when) << ": the trigger has ended";
            // A skip must also release the cutscene state, or the game would stay held although
            // the trigger has ended.
            EXPECT_FALSE(game::TriggerService::InCutscene) << c.name << ", " << WhenName(when);
        }
        // The full run is the measure: the ends are compared with one another, not with a fixed
        // text, so a case needs no expected value of its own.
        EXPECT_EQ(ends[1], ends[0]) << c.name << ": skipped before its step";
        EXPECT_EQ(ends[2], ends[0]) << c.name << ": skipped after its step";
    }
}

// --- commands that hold, end or carry their trigger -------------------------------------------

TEST_F(Commands, AWalkThatEndsItsTriggerEndsItOnArrivalOrAfterFifteenSecondsOnItsLastPoint) {
    // Reachable: the trigger ends as the detective arrives, not when its one-step sequence ends.
    const glm::vec3 goal = At() + glm::vec3(2.0f, 0.0f, 0.0f);
    SequenceTrigger* trigger = NewTrigger("Walk and wait");
    // Leaves the ending to the walk. Otherwise the trigger could end with its single step, while
    // the detective is still on the way.
    trigger->EndsOnSequenceFinish = false;
    auto* walk = Add<game::MoveUnitCommand>(trigger);
    walk->unit = player;
    walk->Positions = {game::MovePosition(goal.x, goal.y, goal.z)};
    walk->endFacingDirection = Facing::Left;
    walk->IsWalking = true;
    // The counterpart of the line on EndsOnSequenceFinish: arrival at the last point now ends the
    // trigger.
    walk->endSequenceOnPathEnd = true;
    trigger->setEnabled(true);
    // Five frames are enough for the one-step sequence to be over but not for the walk, so an
    // enabled trigger here shows that it waits for the arrival.
    Step(5);
    EXPECT_TRUE(trigger->enabled()) << "still walking";
    ASSERT_TRUE(StepUntil([&] { return !trigger->enabled(); }, 5));
    EXPECT_LT(GroundDistance(goal), 0.6f);

    // Held in place, the walk never arrives: after 15 s the detective is put on its last point.
    const glm::vec3 far = At() - glm::vec3(3.0f, 0.0f, 0.0f);
    // The same trigger and command serve again with a new goal, measured from where the first walk
    // ended.
    walk->Positions = {game::MovePosition(far.x, far.y, far.z)};
    // So slow that he makes no visible headway and stays about three units from the goal.
    walk->CustomSpeed = 0.0001f;
    trigger->setEnabled(true);
    // The two steps bracket the limit: at 14.5 s the trigger must still hold, and at 15.5 s it
    // must have ended.
    engine().StepSeconds(14.5);
    EXPECT_TRUE(trigger->enabled());
    EXPECT_GT(GroundDistance(far), 1.0f);
    engine().StepSeconds(1.0);
    EXPECT_FALSE(trigger->enabled()) << "the 15 s fall-back ends the trigger";
    // Much tighter than the 0.6 allowed for walking there, so he must have been put on the point
    // itself.
    EXPECT_LT(GroundDistance(far), 0.05f);
    EXPECT_EQ(player->currentDirection, Facing::Left);
}

TEST_F(Commands, WaitingForACrocodileWhoStandsStillEndsTheTriggerAFractionOfASecondLater) {
    // He may be on a path of his own at the start; only once that is over does the test cover a
    // crocodile standing still.
    ASSERT_TRUE(StepUntil([] { return !game::CrocUnit::Instance->OnPath; }, 8));
    SequenceTrigger* trigger = NewTrigger("Wait for him");
    // The wait has to end the trigger by itself, so the end of the sequence must not.
    trigger->EndsOnSequenceFinish = false;
    AddCustom<game::WaitForCroc>(trigger);
    trigger->setEnabled(true);
    // Two frames are about 0.03 s. The next checks fall near 0.13 s and 0.23 s, one on each side
    // of the 0.15 s delay.
    Step(2);
    EXPECT_TRUE(trigger->enabled());
    engine().StepSeconds(0.1);
    EXPECT_TRUE(trigger->enabled()) << "0.15 s after the step, not at once";
    engine().StepSeconds(0.1);
    EXPECT_FALSE(trigger->enabled());
}

TEST_F(Commands, TheCutsceneDarknessWithANegativeHoldStaysUntilTheSkipCancelsIt) {
    SequenceTrigger* trigger = NewTrigger("Darken");
    // Keeps the trigger alive after its only command, so that there is still something to skip
    // three seconds later.
    trigger->EndsOnSequenceFinish = false;
    auto* fade = Add<game::FadeCommand>(trigger);
    fade->cutsceneBackground = true;
    fade->start = 0.3f;
    // With a hold of zero the 0.3 s in and 0.3 s out would be over after 0.6 s; the check at 3 s
    // therefore shows that a negative hold does not run out.
    fade->hold = -1.0f;
    fade->end = 0.3f;
    trigger->setEnabled(true);
    engine().StepSeconds(3.0);
    // The service holds its box by a more general type, so the cast is needed to reach the
    // background, and null would mean a box of another kind.
    auto* box = dynamic_cast<game::DialogueCutscene*>(game::DialogueService::Instance->dialogueCutscene.get());
    ASSERT_NE(box, nullptr) << "the scene's cutscene box is taken when the service has none";
    ASSERT_NE(box->background, nullptr);
    // The pointer is kept across the skip, so both readings are of the same layer.
    const engine::Image* layer = box->background->bg;
    ASSERT_NE(layer, nullptr);
    EXPECT_GT(layer->color().a, 0.9f) << "still dark after 3 s";
    Screenshot("commands_dark_layer");
    Skip(trigger);
    // One second is ample for the 0.3 s fade out.
    engine().StepSeconds(1.0);
    EXPECT_LT(layer->color().a, 0.05f) << "the skip cancels the darkness";
}

TEST_F(Commands, ADoorPassedByASequenceSkippedBeforeItHandsOverChangesTheAreaOnce) {
    SequenceTrigger* trigger = NewTrigger("Through the door");
    Add<game::EnterDoorCommand>(trigger)->door = Find("Door_ToApartment")->GetComponent<game::DoorObject>();
    trigger->setEnabled(true);
    StepWatching(0.5);  // the detective is on the way and the door's hand-over waits
    // Makes sure the skip comes early enough: had the door already handed over, the test would
    // pass without covering the case it is for.
    ASSERT_EQ(areaChanges, 0);
    Skip(trigger);
    // Looked at before the next frame, because the skip may start the change at once.
    WatchAreaChanges();
    // Six seconds cover the change itself and leave room for a second one, from the interrupted
    // walk, to show in the count.
    StepWatching(6.0);
    EXPECT_EQ(areaChanges, 1);
    EXPECT_EQ(CurrentArea(), "DuckApartment");
}

TEST_F(Commands, ALoadSkippedWhileItWaitsIsReplacedNotRepeated) {
    engine::LogCapture log(true);
    SequenceTrigger* trigger = NewTrigger("Load the preset");
    // The preset's name is all the command needs; the load follows after its wait.
    AddCustom<game::LoadSaveCommand>(trigger)->saveName = "gameStart";
    trigger->setEnabled(true);
    Step();
    // Well inside the half second the command waits, so the load is still pending when the skip
    // comes.
    engine().StepSeconds(0.2);
    Skip(trigger);  // within the half second
    // Longer than the rest of the wait, so a pending load that had not been cancelled would run
    // now and be counted as the second.
    engine().StepSeconds(2.0);
    int loads = 0;
    // Each load is recognised by the log line with this text; the comparison adds one for a
    // matching line and nothing for others.
    for (const engine::LogLine& line : log.lines()) loads += line.text.find("GetAndroidSavePath") != std::string::npos;
    EXPECT_EQ(loads, 1);
}

TEST_F(Commands, TheEndOfTheGameInASkippedSequenceGoesToTheCreditsAtOnce) {
    // The flag is static and may be left over from earlier play; cleared, it can be seen to
    // change.
    game::SettingsService::FinishedGame = false;
    SequenceTrigger* trigger = NewTrigger("The end");
    auto* end = AddCustom<game::GoToCreditsOnEndCommand>(trigger);
    // The command is told to watch the very trigger it runs in, so its work waits for that
    // trigger's end.
    end->trigger = trigger;
    end->creditsArea = const_cast<game::InstanceArea*>(engine::Resources::Load<game::InstanceArea>("EndCredits"));
    // Holds the sequence open for 30 s, so that the end comes from the skip and not from the list
    // running out.
    Add<game::DelayCommand>(trigger)->DelayLength = 30.0f;
    trigger->setEnabled(true);
    Step(2);
    StepWatching(1.0);
    EXPECT_EQ(areaChanges, 0) << "waits for its trigger to end";
    Skip(trigger);
    // Checked with no frame in between: the skip itself must set the flag.
    EXPECT_TRUE(game::SettingsService::FinishedGame);
    ASSERT_TRUE(StepUntil([&] { return CurrentArea() == "EndCredits"; }, 10));
}

// --- the apartment's bathroom door, a scene of many commands ----------------------------------

TEST_F(Commands, TheBathroomDoorSceneEndsTheSameWhetherWatchedOrSkippedAndStaysOpenAfterALoad) {
    // Goes to the apartment as a fresh arrival, so the scene is built from what the game
    // remembers. Both passes and the final return use it.
    const auto goToApartment = [this] {
        game::InstanceService::ChangeInstance(engine::Resources::Load<game::InstanceArea>("DuckApartment"),
                                              glm::vec3(0.0f), -1, false, std::nullopt, true);
        // The area is named before its loading is over, so both are awaited. A failure here leaves
        // only this lambda, not the whole test.
        ASSERT_TRUE(StepUntil([&] { return CurrentArea() == "DuckApartment" && !game::InstanceService::LoadingScene; }, 10));
        // Three seconds for whatever plays on arrival to finish before the door is looked at.
        engine().StepSeconds(3.0);
        // The fixture's pointer is renewed, since the area change can bring in another player
        // unit.
        player = game::PlayerUnit::Instance.get();
    };
    // Joins what is remembered with what is seen: the saved bool, the achievement and the two door
    // halves. Both hinges are read so that a door shown open and shut at once would be noticed.
    const auto endState = [] {
        return std::string(game::BoolService::CheckBool("b_velt2_apartment_door_burst") ? "remembered" : "forgotten") +
               (game::AchievementService::IsUnlocked("Achievement.Ugly") ? ", achieved" : ", not achieved") +
               (engine::GameObject::Find("BathroomDoor")->FindChild("OpenHinge")->activeSelf() ? ", open door" : ", no open door") +
               (engine::GameObject::Find("BathroomDoor")->FindChild("Hinge")->activeSelf() ? ", shut door" : ", no shut door");
    };
    std::vector<std::string> ends;
    // The watched pass has to come first, because the volume fires once and remembers it. The
    // skipped pass relies on that and starts the scene by name instead.
    for (const bool skip : {false, true}) {
        // Cleared before the apartment is entered, because the door's state on arrival follows
        // this bool.
        game::BoolService::SetBool("b_velt2_apartment_door_burst", false);
        game::AchievementService::Load({});
        goToApartment();
        // A starting point other than this would let the end state match without the scene having
        // done anything.
        ASSERT_EQ(endState(), "forgotten, not achieved, no open door, shut door");
        auto* volume = engine::GameObject::Find("BathroomNoticeVolume")->GetComponent<game::OnEnterTrigger>();
        auto* scene = engine::GameObject::Find("apartment_bathroom_door_bursts")->GetComponent<SequenceTrigger>();
        if (!skip) {
            // Walking up to the door plays the scene, once: the volume keeps that it fired.
            TapAt(volume->transform()->position() - glm::vec3(0.0f, 0.75f, 0.0f));
            // The trigger becoming enabled is the sign that the walk reached the volume and
            // started the scene.
            ASSERT_TRUE(StepUntil([&] { return scene->enabled(); }, 8));
        } else {
            // The memory of the first pass has outlasted leaving and entering again, so walking up
            // to the door would not start the scene.
            EXPECT_TRUE(volume->HasTriggered());
            game::TriggerService::PlayTrigger(scene->name());
            Step();
            ASSERT_TRUE(scene->enabled());
        }
        if (skip) {
            // A third of a second in, so the skip interrupts a scene that has begun but still has
            // most of its commands ahead.
            Step(20);
            scene->Kill(true);
        }
        // The skipped scene may already be over here; the watched one gets up to 20 s to play
        // through.
        ASSERT_TRUE(StepUntil([&] { return !scene->enabled(); }, 20));
        Step(30);
        if (!skip) Screenshot("commands_bathroom_door_open");
        ends.push_back(endState());
        EXPECT_FALSE(game::TriggerService::InCutscene);
        // The scene blocks interaction while it plays, and a skip that left it blocked would
        // strand the player.
        EXPECT_FALSE(game::InteractObject::DisabledInteraction) << (skip ? "skipped" : "watched");
    }
    // The watched pass is held to a fixed text, so the equality after it cannot be met by two
    // scenes that both did nothing.
    EXPECT_EQ(ends[0], "remembered, achieved, open door, no shut door");
    EXPECT_EQ(ends[1], ends[0]);
    // Coming back later, the door stands open from the start.
    game::InstanceService::ChangeInstance(engine::Resources::Load<game::InstanceArea>("Reception"), glm::vec3(0.0f),
                                          -1, false, std::nullopt, true);
    // Leaving for the Reception first means that the apartment is built again on the return.
    ASSERT_TRUE(StepUntil([&] { return CurrentArea() == "Reception" && !game::InstanceService::LoadingScene; }, 10));
    goToApartment();
    // The scene is not played this time, so the open door can only come from what was remembered.
    EXPECT_EQ(endState(), "remembered, achieved, open door, no shut door");
}

}  // namespace
