// The cat's working noise during conversations: the cat's own conversations switch it off while
// they run and back on when they end; any other conversation leaves it alone.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueService.h"
#include "tests/game/Dialogue/DialogueFixture.h"

namespace {

constexpr const char* kLine = "section a\n{\nduck = Busy?\nend-check end-dialogue a\n}\n";

class CatAmbience : public testsupport::DialogueFixture {
protected:
    CatAmbience() {
        Conversation("velt2_ACT2_office_cat", kLine);
        Conversation("velt2_ACT2_interrogate_cat_2", kLine);
        Conversation("velt2_ACT2_office_bear", kLine);
        LoadServices();
        LoadScene("Audio", R"({"objects": [{"name": "Audio", "components": [{"type": "AudioService"}]}]})",
                  engine::LoadSceneMode::Additive);
        game::AudioService::SetCatAmbience(true);
    }
    float CatNoise() { return engine().Get<engine::AudioSystem>().GetGlobalParameter("Env_Cat_Working"); }
    float During(const std::string& conversation) {
        game::DialogueService::Instance->PlayConversation(conversation);
        const float during = CatNoise();
        static_cast<testsupport::RecordingBox*>(game::DialogueService::Instance->CurrentDialogue.get())->Finish();
        return during;
    }
};

}  // namespace

TEST_F(CatAmbience, TheCatsConversationsSilenceItsWorkUntilTheyEnd) {
    EXPECT_EQ(During("velt2_ACT2_office_cat"), 0.0f);
    EXPECT_EQ(CatNoise(), 1.0f);
    EXPECT_EQ(During("velt2_ACT2_interrogate_cat_2"), 0.0f);
    EXPECT_EQ(CatNoise(), 1.0f);
    game::AudioService::SetCatAmbience(false);  // switched off by a scripted sequence
    EXPECT_EQ(During("velt2_ACT2_office_bear"), 0.0f);
    EXPECT_EQ(CatNoise(), 0.0f) << "a conversation that did not switch it off does not switch it on";
}
