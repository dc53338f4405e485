// The audio service on the demo content's services scene: sound keys to pooled players, the music
// and its tracks, the settings' bus volumes, the audio commands and blenders, and an area change
// that stops every sound but the music. What is asserted is what a player would hear (the
// recording backend) and the parameters the music event hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceDatabase.h"
#include "game/Audio/AudioClipPlayer.h"
#include "game/Audio/AudioClipSO.h"
#include "game/Audio/AudioService.h"
#include "game/Audio/OutsideAudioBlender.h"
#include "game/Audio/SetLakeMusicBlending.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Triggers/Sequences/Commands/PauseMusicCommand.h"
#include "game/Triggers/Sequences/Commands/PlaySoundCommand.h"
#include "game/Triggers/Sequences/CustomCommands/CatAmbienceCommand.h"
#include "game/Utility/Pooling/AudioClipPool.h"
#include "game/Utility/Pooling/PoolService.h"
#include "game/Utility/SettingsService.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::AudioService;
using MusicType = game::AudioService::MusicType;

// Loads the services scene before the test body runs, so the instances behind AudioService and
// PoolService are there to use. The tests then follow one pattern: ask the service for something,
// call Step so that the frame's audio work is done, and compare the recording backend or the audio
// system's parameters with what is expected.
class AudioServiceOnContent : public testsupport::EngineFixture {
protected:
    AudioServiceOnContent() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {
        engine::SceneManager::LoadSceneAsync("Scene_Services2");
        Step(2);
    }

    engine::AudioSystem& audio() { return engine().Get<engine::AudioSystem>(); }
    // Recording() is dereferenced unchecked, so these tests need the fixture's engine to run on
    // the recording backend. Playing() gives the voices sounding now, while Heard() also keeps
    // those that have ended.
    const engine::RecordingAudioBackend& heard() { return *audio().Recording(); }
    static game::AudioClipPool& SoundPool() { return *game::PoolService::Instance->AudioClipPool; }
    static game::AudioClipSO* Clip(const char* key) { return engine::Resources::Load<game::AudioClipSO>(key); }
    // Order and repeats are kept, so comparing with a list of one file proves both that it plays
    // and that nothing else does.
    std::vector<std::string> PlayingFiles() {
        std::vector<std::string> files;
        for (const auto& voice : heard().Playing()) files.push_back(voice.file);
        return files;
    }
    // The object stays in the scene until the caller destroys it, and a detective left behind
    // would change where later sounds are placed.
    static game::PlayerUnit* Detective(const glm::vec3& at) {
        auto* object = engine::GameObject::Create("Detective");
        object->transform()->setPosition(at);
        return object->AddComponent<game::PlayerUnit>();
    }
};

}  // namespace

TEST_F(AudioServiceOnContent, KeysGivePooledPlayersAtTheirPlaceOrAtTheDetective) {
    struct Case {
        const char* key;
        glm::vec3 position;
        bool withDetective;
        glm::vec3 heardAt;
        const char* file;  // nullptr: no player
    };
    // A position of zero means "no place given": the sound goes to the detective at (4, 0, 2) if
    // there is one, else it stays at the origin. The beach ball row shows that 1e-6 still counts
    // as zero. The door, with a real position, keeps it. The last row differs from the first in
    // letter case alone and finds nothing, so keys are case-sensitive.
    const Case cases[] = {
        {"audio_ui_general_click", {0, 0, 0}, false, {0, 0, 0}, "ui_click.ogg"},
        {"audio_door_open", {3, 0, 4}, false, {3, 0, 4}, "door.ogg"},
        {"audio_char_duck_quack", {0, 0, 0}, true, {4, 0, 2}, "quack.ogg"},
        {"audio_velt2_beachball_kick", {1e-6f, 0, 0}, true, {4, 0, 2}, "kick.ogg"},
        {"audio_logo_splash", {0, 0, 0}, false, {0, 0, 0}, "logo_splash.ogg"},
        {"audio_no_such_sound", {0, 0, 0}, false, {0, 0, 0}, nullptr},
        {"Audio_UI_General_Click", {0, 0, 0}, false, {0, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        // A capture for each case, so that a message logged for an earlier key cannot satisfy the
        // check for this one.
        engine::LogCapture log(true);
        game::PlayerUnit* detective = c.withDetective ? Detective({4, 0, 2}) : nullptr;
        const game::AudioClipHandle player = AudioService::PlaySound(c.key, c.position);
        Step();
        EXPECT_EQ(static_cast<bool>(player), c.file != nullptr) << c.key;
        if (c.file) {
            EXPECT_EQ(player->transform()->position(), c.heardAt) << c.key;
            // An assertion, not an expectation, because calling back() on an empty list is
            // undefined.
            ASSERT_FALSE(heard().Heard().empty());
            EXPECT_EQ(heard().Heard().back().file, c.file) << c.key;
        } else {
            EXPECT_TRUE(log.ContainsDev(std::string("Audio file does not exist for: ") + c.key + "!")) << c.key;
        }
        // The next case may expect no detective, so this one is destroyed and a frame passes
        // before the loop goes on.
        if (detective) engine::GameObject::Destroy(detective->gameObject());
        Step();
    }
    // The cast picks the overload that takes a sound record; a bare nullptr could also stand for a
    // key.
    EXPECT_FALSE(AudioService::PlaySound(static_cast<const game::AudioClipSO*>(nullptr))) << "a null record plays nothing";
}

TEST_F(AudioServiceOnContent, TheMusicTypeReachesTheMusicAsItsTrack) {
    struct Case {
        MusicType type;
        bool act4;
        float sent;
        const char* track;
    };
    // The rows build on each other, since the music plays on between them. None sends nothing new,
    // so its row still expects the 1 and the camp track of the row before. With the act 4 flag on,
    // GP_Camp sends 6 in place of 1 and GP_SpookyLake 10 in place of 9, while C_Comic_Song keeps
    // its 7. GP_Camp_Act4 gives the same 6 with the flag off.
    const Case cases[] = {
        {MusicType::GP_Thinky, false, 0, "music_gp_thinky.ogg"},
        {MusicType::GP_SpookyLake, false, 9, "music_gp_spookylake.ogg"},
        {MusicType::GP_Camp, false, 1, "music_gp_camp.ogg"},
        {MusicType::None, false, 1, "music_gp_camp.ogg"},
        {MusicType::GP_Camp, true, 6, "music_gp_camp_act4.ogg"},
        {MusicType::GP_SpookyLake, true, 10, "music_gp_spookylake_act4.ogg"},
        {MusicType::GP_Camp_Act4, false, 6, "music_gp_camp_act4.ogg"},
        {MusicType::C_Comic_Song, true, 7, "music_c_comic_song.ogg"},
        {MusicType::C_GhostSong, false, 17, "music_c_ghostsong.ogg"},
    };
    AudioService::BeginMusic();
    // Called twice on purpose: the second call must not start another music event, which the list
    // of started paths confirms after the loop.
    AudioService::BeginMusic();
    for (const Case& c : cases) {
        // The flag is set before the type, so that it is already in place when the type is turned
        // into the number sent.
        game::BoolService::SetBool("b_velt2_act4", c.act4);
        AudioService::SetMusicType(c.type);
        Step();
        EXPECT_EQ(audio().GetGlobalParameter("MusicType"), c.sent) << static_cast<int>(c.type);
        EXPECT_EQ(PlayingFiles(), std::vector<std::string>{c.track}) << static_cast<int>(c.type);
    }
    EXPECT_EQ(audio().StartedPaths(), std::vector<std::string>{"event:/Music/Main"}) << "the music began once";
    // Return gives an ordinary sound's player back to its pool; on the music's handle it must
    // change nothing.
    AudioService::Instance->music.Return();
    Step();
    EXPECT_TRUE(AudioService::Instance->music.IsPlaying()) << "the music player never goes back";
}

// Every music type has a tune of its own in the music event, and its file is there to play.
TEST_F(AudioServiceOnContent, EveryMusicTypePlaysItsOwnTrack) {
    // With the flag on, the camp and lake types would play their act 4 tracks and no longer match
    // the file names built from their own names.
    game::BoolService::SetBool("b_velt2_act4", false);
    AudioService::BeginMusic();
    std::set<std::string> heardTracks;
    for (const auto& [name, type] : engine::EnumNames<MusicType>::names) {
        // None has no track: it leaves the music as it was.
        if (type == MusicType::None) continue;
        AudioService::SetMusicType(type);
        Step();
        std::string lower(name);
        // The parameter is an unsigned char because tolower is undefined for negative values other
        // than EOF.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The file name follows from the enum name: GP_Camp gives "music_gp_camp.ogg". A new music
        // type therefore needs a sound file named this way, or this test fails.
        const std::string track = "music_" + lower + ".ogg";
        EXPECT_EQ(PlayingFiles(), std::vector<std::string>{track}) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::Engine::Current().contentRoot() / "sounds" / track)) << track;
        heardTracks.insert(track);
    }
    // The set drops repeats, so its size equals the number of types, less one for None, when no
    // track came up twice.
    EXPECT_EQ(heardTracks.size(), engine::EnumNames<MusicType>::names.size() - 1) << "no two music types share a tune";
}

TEST_F(AudioServiceOnContent, TheSettingsVolumesScaleWhatIsHeard) {
    AudioService::SetMusicType(MusicType::GP_Camp);
    AudioService::BeginMusic();
    // The settings run from 1 to 11 here and map to (n - 1) / 10: 6 gives 0.5, 1 gives 0 and 11
    // gives 1.
    game::SettingsService& settings = game::SettingsService::Instance();
    settings.SetMusicVolume(6);
    settings.SetSFXVolume(1);
    // A looping sound, so that it is still playing when the effects volume is raised later in the
    // test.
    AudioService::PlaySound("audio_ui_item_ready_loop");
    Step();
    // Guards the indexing below. The music began first and is voice 0, the loop is voice 1; an
    // effect at volume 0 still counts as a playing voice.
    ASSERT_EQ(heard().Playing().size(), 2u);
    EXPECT_FLOAT_EQ(heard().Playing()[0].mix.volume, 0.5f) << "music at (6 - 1) / 10";
    EXPECT_FLOAT_EQ(heard().Playing()[1].mix.volume, 0.0f) << "effects at the lowest setting are silent";
    // Raised while the loop is sounding: the new volume must reach a voice that has already
    // started, not just later ones.
    settings.SetSFXVolume(11);
    Step();
    EXPECT_FLOAT_EQ(heard().Playing()[1].mix.volume, 1.0f);
}

// A handle stands for the one sound it was given for: once that sound has ended and its player
// serves another sound, the old handle stops nothing.
TEST_F(AudioServiceOnContent, AStaleHandleStopsNothing) {
    const game::AudioClipHandle click = AudioService::PlaySound("audio_ui_general_click");
    // The plain pointer is kept because the handle goes empty when the click ends, and the test
    // must still recognise the player it stood for.
    const game::AudioClipPlayer* player = click.get();
    engine().StepSeconds(0.2);
    EXPECT_FALSE(click) << "the click has ended and its player is back in the pool";
    const game::AudioClipHandle loop = AudioService::PlaySound("audio_ui_item_ready_loop");
    // The rest of the test depends on this: were the loop on another player, the old handle could
    // not reach it and the checks below would prove nothing.
    ASSERT_EQ(loop.get(), player) << "the pool hands the same player out again";
    // Tries both ways to end a sound through the old handle, giving the player back and stopping
    // with a fade; the loop must survive both.
    click.Return();
    AudioService::StopSound(click, 0.5f);
    Step();
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_EQ(PlayingFiles(), std::vector<std::string>{"ui_loop.ogg"});
    AudioService::StopSound(loop, 0.0f);
    Step();
    EXPECT_FALSE(loop);
    // If the old handle had also given the player back, the pool would list it twice.
    EXPECT_EQ(SoundPool().Pooled().size(), 1u) << "the player went back once";
}

TEST_F(AudioServiceOnContent, ClearingThePoolsStopsEverySoundAndSnapshotButTheMusic) {
    AudioService::SetMusicType(MusicType::GP_Camp);
    AudioService::BeginMusic();
    AudioService::PlaySound("audio_ui_item_ready_loop");
    AudioService::PlaySound(AudioService::Instance->medInLongOut);
    // Enough frames for the snapshot to start pulling the music down, but the check asks just for
    // a volume below 1, not for a point on the fade.
    Step(10);
    EXPECT_LT(heard().Playing()[0].mix.volume, 1.0f) << "the pause snapshot is fading the music";
    game::PoolService::ClearAllPools();
    // Leaves time for the snapshot to fade out; right after the clearing the music may still be
    // below full volume.
    engine().StepSeconds(2.5);
    EXPECT_EQ(PlayingFiles(), std::vector<std::string>{"music_gp_camp.ogg"});
    EXPECT_FLOAT_EQ(heard().Playing()[0].mix.volume, 1.0f) << "the snapshot has faded out";
    // Looks at the pool's whole set of objects, not just those waiting in it, so a player that was
    // stopped but left active would be caught.
    for (const auto& object : SoundPool().All()) EXPECT_FALSE(object->activeSelf());
}

TEST_F(AudioServiceOnContent, AnAreaChangeLeavesOnlyTheMusicPlaying) {
    auto* reception = engine::Resources::Load<game::InstanceArea>("Reception");
    game::InstanceService::ChangeInstance(reception, glm::vec3(0.0f), -1, false, std::nullopt, false);
    // The change of area takes several frames. The limit of 600 makes a load that does not finish
    // fail at the assertion below instead of hanging the test run.
    for (int i = 0; i < 600 && game::InstanceService::LoadingScene; ++i) Step();
    ASSERT_FALSE(game::InstanceService::LoadingScene);
    ASSERT_TRUE(engine::SceneManager::GetSceneByName("Reception"));
    // The test does not call BeginMusic itself; the music has to come from the area change.
    ASSERT_TRUE(AudioService::Instance->music) << "the first playable area begins the music";
    // Fills the pools with three kinds of use before the second change: a loop, a sound placed in
    // the world and a dust effect from another pool.
    AudioService::PlaySound("audio_ui_item_ready_loop");
    AudioService::PlaySound("audio_velt2_faucet_on", {2, 0, 0});
    auto* dust = game::PoolService::Instance->WalkingDustPool->Spawn({1, 0, 1});
    Step();
    game::InstanceService::ChangeInstance(engine::Resources::Load<game::InstanceArea>("DuckApartment"), glm::vec3(0.0f),
                                          -1, false, std::nullopt, false);
    for (int i = 0; i < 600 && game::InstanceService::LoadingScene; ++i) Step();
    ASSERT_TRUE(engine::SceneManager::GetSceneByName("DuckApartment"));
    EXPECT_EQ(PlayingFiles(), std::vector<std::string>{"music_gp_camp.ogg"});
    EXPECT_FALSE(dust->activeSelf());
    EXPECT_EQ(audio().StartedPaths().front(), "event:/Music/Main") << "one music event through both changes";
}

TEST_F(AudioServiceOnContent, TheAudioCommandsPlayStopAndPause) {
    auto* object = engine::GameObject::Create("Commands");
    auto* loop = object->AddComponent<game::PlaySoundCommand>();
    loop->sound = Clip("audio_ui_item_ready_loop");
    // Has a sound to stop and also one of its own, so that both outcomes can be told apart: with
    // the loop not yet playing it plays the click, later it stops the loop and stays silent.
    auto* stop = object->AddComponent<game::PlaySoundCommand>();
    stop->stopSound = true;
    stop->soundToStop = loop;
    stop->sound = Clip("audio_ui_general_click");
    auto* pause = object->AddComponent<game::PauseMusicCommand>();
    pause->PauseOn = true;
    // Points at the pause command, not at a sound: it ends the pause that command began, through
    // the player kept there.
    auto* unpause = object->AddComponent<game::PauseMusicCommand>();
    unpause->commandToUnpause = pause;
    auto* cat = object->AddComponent<game::CatAmbienceCommand>();

    stop->Execute();  // its target has no player yet: it plays its own sound
    unpause->Execute();  // no pause began: nothing
    Step(2);
    EXPECT_EQ(audio().StartedPaths(), std::vector<std::string>{"event:/UI/General_Click"});
    loop->Execute();
    pause->Execute();
    Step(2);
    EXPECT_TRUE(loop->soundInstance.IsPlaying());
    EXPECT_EQ(audio().StartedPaths().back(), "snapshot:/MusicPause_MedInLongOut") << "the default pause";
    stop->Execute();
    unpause->Execute();
    Step(2);
    EXPECT_FALSE(loop->soundInstance);
    EXPECT_FALSE(pause->audioClipPlayer);
    // The three are the click, the loop and the pause snapshot. A fourth would mean that the stop
    // command had played its click again.
    EXPECT_EQ(audio().StartedPaths().size(), 3u) << "stopping played nothing more";

    cat->On = true;
    // Execute is not called first, so the parameter has to be set by FinishEarly alone.
    cat->FinishEarly();
    EXPECT_EQ(audio().GetGlobalParameter("Env_Cat_Working"), 1.0f) << "a skipped sequence still sets the cat noise";
}

TEST_F(AudioServiceOnContent, TheBlendersFollowTheDetectivesDistance) {
    auto* zero = engine::GameObject::Create("Zero");
    zero->transform()->setPosition({10, 0, 0});
    auto* outside = engine::GameObject::Create("Outside")->AddComponent<game::OutsideAudioBlender>();
    auto* lake = engine::GameObject::Create("Lake")->AddComponent<game::SetLakeMusicBlending>();
    outside->zeroTransform = lake->zeroTransform = zero->transform();
    Step();
    // The distance from the blender at the origin to the zero point at (10, 0, 0), taken before
    // there is a detective.
    EXPECT_EQ(outside->totalDistance, 10.0f);
    // At 2.5 of the 10 units the outside blend is 2.5 / 10 = 0.25 and the lake's is the reverse, 1
    // - 0.25 = 0.75.
    game::PlayerUnit* detective = Detective({2.5f, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(audio().GetGlobalParameter("OutsideAmbienceBlending"), 0.25f);
    EXPECT_FLOAT_EQ(audio().GetGlobalParameter("MX_LakeSpookiness"), 0.75f);
    // 40 units away is four times the total distance, so both results must be held within 0 and 1.
    // The move is along z, which shows that distance counts and not the position on the line to
    // the zero point.
    detective->transform()->setPosition({0, 0, 40});
    Step();
    EXPECT_FLOAT_EQ(audio().GetGlobalParameter("OutsideAmbienceBlending"), 1.0f);
    EXPECT_FLOAT_EQ(audio().GetGlobalParameter("MX_LakeSpookiness"), 0.0f);
}

// There is no Step between setting and checking, so the counter must reach the audio parameter
// within the call itself. Going back to 0 shows that the end of a key repeat resets the speed.
TEST_F(AudioServiceOnContent, TheMenusKeyRepeatCounterSetsTheScrollSpeed) {
    game::MenuInput::SetMoveCounter(3);
    EXPECT_FLOAT_EQ(audio().GetGlobalParameter("UI_ScrollSpeed"), 3.0f);
    game::MenuInput::SetMoveCounter(0);
    EXPECT_FLOAT_EQ(audio().GetGlobalParameter("UI_ScrollSpeed"), 0.0f);
}
