// The demo's voice lines, spoken at build time: every spoken line of the conversations has an
// Ogg file named by the key the dialogue box asks for, and a line's own voice key wins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Head(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    return in ? head : std::string();
}

}  // namespace

TEST(VoiceFiles, EachSpokenLineHasAnOggFileByItsKey) {
    const std::filesystem::path voices = std::filesystem::path(CASEBOOK_SOURCE_CONTENT) / "voice";
    const char* keys[] = {
        "ACT1_busdriver_arrival_BUS_01",       // the speaker's first three letters, the line's number
        "ACT1_reception_beavers_BEA_01",       // two speakers that share their first letters
        "ACT1_reception_beavers_BEA_02",
        "velt2_ACT1_pigeon_ghostTour_PIG_02",  // a line written as a thought
        "velt2_ACT3_bunny_BUN_04",             // the line's own voice key
    };
    for (const char* key : keys) EXPECT_EQ(Head(voices / (std::string(key) + ".ogg")), "OggS") << key;
    EXPECT_FALSE(std::filesystem::exists(voices / "velt2_ACT3_bunny_souvenirs_BUN_04.ogg"))
        << "the line with its own key has no file under the built key";
}
