// The settings record and the settings file: what a first start writes, what a stored file
// restores, the volumes on the audio buses, and files that cannot be read.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/format/Base64.h"
#include "engine/render/Display.h"
#include "game/Platforms/PlatformManager.h"
#include "game/Saving/SaveFormat.h"
#include "game/Saving/SaveService.h"
#include "game/Utility/JsonHelper.h"
#include "game/Utility/SettingsService.h"
#include "tests/game/Saving/SaveFixture.h"

namespace {

using game::SaveService;
using game::SettingsService;
using game::SettingsStruct;

// The tests reach the settings from three sides: the live service, the file on disk and the
// volumes of the audio buses. The helpers write and read the file in the format the game uses, a
// text inside a binary stream.
class SettingsFile : public savetest::SaveFixture {
protected:
    float Bus(const char* bus) { return engine().Get<engine::AudioSystem>().GetBusVolume(bus); }

    void WriteSettingsText(const std::string& text) {
        WriteStream(SettingsPath(), game::SaveFormat::WriteString(text).Value());
    }

    // Gives nullopt when the stream does not decode, when the JSON does not unpack, or when it
    // holds any number of records other than one. A test that gets a value therefore knows the
    // file has the exact expected shape.
    std::optional<SettingsStruct> StoredRecord() {
        const auto text = game::SaveFormat::ReadString(ReadStream(SettingsPath()));
        if (!text) return std::nullopt;
        const auto records = SettingsService::UnpackSettingsFromJson(text.Value());
        if (!records || records->size() != 1) return std::nullopt;
        return records->front();
    }
};

TEST_F(SettingsFile, AFirstStartWritesTheDefaultsWithTheScreenSize) {
    // Set before Setup, because the size is taken from the display while the defaults are being
    // written.
    engine::Display::SetSize(1280, 720);
    SaveService::Setup();
    const std::optional<SettingsStruct> stored = StoredRecord();
    ASSERT_TRUE(stored);
    // After the language come the music, SFX and voice volumes, the rebinds, then auto play,
    // dyslexic font, vibration, screenshake, story mode and finished game, and last the width and
    // height.
    EXPECT_EQ(*stored, SettingsStruct("English", 10, 10, 10, "", false, false, true, true, false, false, 1280, 720));
    EXPECT_EQ(settings.Resolution(), glm::ivec2(1280, 720)) << "the size is kept once taken";
}

TEST_F(SettingsFile, TheTextWrittenReadsBackAsOneRecordWithTheSameValues) {
    settings.SetMusicVolume(3);
    settings.SetSFXVolume(11);
    settings.SetVoiceVolume(1);
    settings.SetAutoPlay(true);
    settings.SetStoryMode(true);
    settings.SetScreenshake(false);
    settings._dyslexicFont = true;
    settings.Resolution(glm::ivec2(800, 600));
    // FinishedGame is static and not part of the settings object, yet SaveSettings writes it into
    // the same record.
    SettingsService::FinishedGame = true;
    const std::string text = settings.SaveSettings();
    EXPECT_EQ(text.front(), '[');
    EXPECT_EQ(text.back(), ']');
    EXPECT_LT(text.find("\"Language\""), text.find("\"ResolutionHeight\"")) << "keys in declaration order";

    const auto records = SettingsService::UnpackSettingsFromJson(text);
    ASSERT_TRUE(records && records->size() == 1u);
    EXPECT_EQ(records->front(), SettingsStruct("English", 3, 11, 1, "", true, true, true, false, true, true, 800, 600));
    // ToJson gives an object that holds the array under a key, while SaveSettings gives the bare
    // array. The unpacker has to accept both forms.
    const auto wrapped = SettingsService::UnpackSettingsFromJson(game::KWS::Json::JsonHelper::ToJson(*records));
    ASSERT_TRUE(wrapped && wrapped->size() == 1u) << "the wrapper object reads as well";
    EXPECT_EQ(wrapped->front(), records->front());
}

TEST_F(SettingsFile, AStoredFileIsRestoredQuietlyInEnglish) {
    // The values differ from the defaults, so a field that was not restored shows. Rebinds is JSON
    // kept as a text inside the JSON, hence the escaped quotes.
    WriteSettingsText(R"([{"Language": "German", "MusicVolume": 4, "SFXVolume": 7, "VoiceVolume": 2,
        "Rebinds": "{\"bindings\":[]}", "AutoPlay": true, "UseDyslexicFont": true, "Vibration": false,
        "Screenshake": false, "StoryMode": true, "FinishedGame": true, "ResolutionWidth": 640,
        "ResolutionHeight": 480}])");
    engine::LogCapture log;
    SaveService::Setup();
    EXPECT_EQ(settings.CurrentLanguage, "English");
    EXPECT_TRUE(log.Contains("Current Language is: English"));
    EXPECT_EQ(settings.MusicVolume, 4);
    EXPECT_EQ(settings.SFXVolume, 7);
    EXPECT_EQ(settings.VoiceVolume, 2);
    // A volume v reaches its bus as (v - 1) / 10: the stored 4, 7 and 2 become 0.3, 0.6 and 0.1.
    EXPECT_FLOAT_EQ(Bus("bus:/Music"), 0.3f);
    EXPECT_FLOAT_EQ(Bus("bus:/SFX"), 0.6f);
    EXPECT_FLOAT_EQ(Bus("bus:/Dialogue"), 0.1f);
    EXPECT_EQ(settings.GetRebinds(), R"({"bindings":[]})");
    EXPECT_TRUE(settings.AutoPlayDialogue() && settings.UseDyslexicFont() && settings.StoryMode());
    EXPECT_FALSE(settings.Vibration() || settings.Screenshake());
    EXPECT_TRUE(SettingsService::FinishedGame);
    EXPECT_EQ(settings._resolution, glm::ivec2(0, 0)) << "the stored resolution is not applied";
}

TEST_F(SettingsFile, VolumesReachTheirBusesWithinRange) {
    struct Case {
        int volume;
        int stored;
        float bus;
    };
    // Volumes are held to the range 1 to 11 before they are stored, so 1 is silence and 11 is
    // full. A 0 is stored as 1 and gives 0.0; a 99 is stored as 11 and gives 1.0.
    for (const Case c : {Case{1, 1, 0.0f}, Case{10, 10, 0.9f}, Case{11, 11, 1.0f}, Case{0, 1, 0.0f}, Case{-50, 1, 0.0f},
                         Case{99, 11, 1.0f}}) {
        settings.SetMusicVolume(c.volume);
        settings.SetSFXVolume(c.volume);
        settings.SetVoiceVolume(c.volume);
        EXPECT_EQ(settings.MusicVolume, c.stored) << c.volume;
        EXPECT_FLOAT_EQ(Bus("bus:/Music"), c.bus) << c.volume;
        EXPECT_FLOAT_EQ(Bus("bus:/SFX"), c.bus) << c.volume;
        EXPECT_FLOAT_EQ(Bus("bus:/Dialogue"), c.bus) << c.volume;
    }
    // Values from a file go through the same limits as the setters: 1000 ends at full volume and
    // -3 at silence.
    WriteSettingsText(R"([{"MusicVolume": 1000, "SFXVolume": -3}])");
    SaveService::Setup();
    EXPECT_FLOAT_EQ(Bus("bus:/Music"), 1.0f);
    EXPECT_FLOAT_EQ(Bus("bus:/SFX"), 0.0f);
}

// A settings file that cannot be read leaves the fresh defaults, is answered exactly once, and
// is replaced by the defaults; the start goes on to read the slot.
TEST_F(SettingsFile, AnUnreadableFileFallsBackToTheDefaultsAndIsReplaced) {
    struct Case {
        const char* name;
        std::optional<std::string> text;  // a settings text inside a valid stream
        std::string fileText;             // else the file's own text
    };
    // A case with a text puts bad JSON inside a good stream; a case without one spoils the file
    // itself. The wrong-type case also holds a valid volume of 3, which must not be applied on its
    // own.
    const Case cases[] = {
        {"malformed JSON", std::string("[{\"MusicVolume\": 3,"), ""},
        {"an empty array", std::string("[]"), ""},
        {"a value of the wrong type", std::string(R"([{"MusicVolume": 3, "Vibration": "yes"}])"), ""},
        {"an array of numbers", std::string("[1, 2]"), ""},
        {"not Base64", std::nullopt, "%%% not base64 %%%"},
        {"a stream whose root is a save", std::nullopt,
         engine::Base64::Encode(game::SaveFormat::WriteGameSave(game::GameSave()).Value())},
        {"a truncated stream", std::nullopt,
         engine::Base64::Encode(std::vector<std::uint8_t>{0x00, 0x01, 0x00, 0x00, 0x00, 0xFF})},
    };
    for (const Case& c : cases) {
        SaveService::Reset();
        SettingsService fresh;
        // Each case gets its own service, so a value left by an earlier case cannot pass for a
        // default. The pointer refers to a local object and has to go back to the fixture's
        // settings before that object's life ends.
        SettingsService::_instance = &fresh;
        if (c.text) WriteSettingsText(*c.text);
        else WriteText(SettingsPath(), c.fileText);

        int calls = 0;
        SaveService::PersistentDataPath = (content().path() / "persistent").string();
        // This counts answers and ignores the success flag. Setup then meets the same file below,
        // so the direct read must not have replaced it.
        SaveService::LoadSettings([&calls](bool, std::optional<std::string>) { ++calls; });
        EXPECT_EQ(calls, 1) << c.name;

        engine::LogCapture log;
        SaveService::Reset();
        SaveService::Setup();
        EXPECT_TRUE(log.Contains("Error loading file. ")) << c.name;
        EXPECT_EQ(fresh.MusicVolume, 10) << c.name;
        EXPECT_TRUE(fresh.Vibration()) << c.name;
        EXPECT_TRUE(SaveService::InitialLoadComplete) << c.name;
        const std::optional<SettingsStruct> stored = StoredRecord();
        ASSERT_TRUE(stored) << c.name << ": the defaults are written back";
        EXPECT_EQ(stored->MusicVolume, 10) << c.name;
        SettingsService::_instance = &settings;
    }
}

TEST_F(SettingsFile, AValueThatMentionsItemsDoesNotMakeTheFileReadAsTheWrapper) {
    // The word occurs in the language name and as a key inside the rebinds text. A reader that
    // searched the text for it would take this bare array for the wrapper object.
    const SettingsStruct record("Itemsland", 4, 5, 6, R"({"bindings":[{"items":"<Keyboard>/i"}]})", true, false,
                                true, true, false, false, 640, 480);
    const std::string text = "[" + SettingsStruct::WriteJson(record).dump(4) + "]";
    const auto records = SettingsService::UnpackSettingsFromJson(text);
    ASSERT_TRUE(records && records->size() == 1u);
    EXPECT_EQ(records->front(), record);

    WriteSettingsText(text);
    SaveService::Setup();
    EXPECT_EQ(settings.MusicVolume, 4) << "the stored file is applied, not replaced by the defaults";
    EXPECT_EQ(settings.GetRebinds(), record.Rebinds);
    const std::optional<SettingsStruct> stored = StoredRecord();
    ASSERT_TRUE(stored);
    // If the record had been misread, the defaults would have been written over the file and the
    // rebinds lost.
    EXPECT_EQ(stored->Rebinds, record.Rebinds) << "the file is left as it was";
}

TEST_F(SettingsFile, TheJsonHelperReadsOnlyArraysOfTheRecord) {
    using game::KWS::Json::JsonHelper;
    EXPECT_EQ(JsonHelper::WrapArray("[1]"), "{ \"items\": [1]}");
    // The wrapped reader needs an object with the "items" key, so an object without it and a bare
    // array are both refused.
    EXPECT_FALSE(JsonHelper::FromJsonWrapped<SettingsStruct>("{\"other\": []}"));
    EXPECT_FALSE(JsonHelper::FromJsonWrapped<SettingsStruct>("[]"));
    // Text after the closing bracket makes the whole read fail, even though the array before it is
    // valid.
    EXPECT_FALSE(JsonHelper::FromJson<SettingsStruct>("[{}] trailing"));
    const auto partial = JsonHelper::FromJson<SettingsStruct>(R"([{"StoryMode": true}])");
    ASSERT_TRUE(partial && partial->size() == 1u);
    EXPECT_TRUE(partial->front().StoryMode);
    EXPECT_EQ(partial->front().MusicVolume, 10) << "a key the text lacks keeps its default";
}

// The settings screen closes when the write answers, so every write answers exactly once, a
// write that cannot even be handed to the platform layer included.
TEST_F(SettingsFile, EveryWriteOfTheSettingsAnswersOnce) {
    std::vector<bool> answers;
    const auto record = [&answers](bool success) { answers.push_back(success); };
    SaveService::SaveSettings(settings.SaveSettings(), record);
    // Checked right after the call, so the answer has to arrive before SaveSettings returns.
    // Comparing the whole list also catches a second answer.
    EXPECT_EQ(answers, std::vector<bool>{true});
    answers.clear();
    // The reference keeps the platform manager alive while the static one is empty. It is put back
    // before the checks, so the rest of the process finds it again.
    const engine::Ref<game::PlatformManager> platform = game::PlatformManager::instance;
    game::PlatformManager::instance = {};
    engine::LogCapture log;
    SaveService::SaveSettings(settings.SaveSettings(), record);
    game::PlatformManager::instance = platform;
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("Error saving file. (no platform manager is loaded)"));
}

}  // namespace
