// Decoding a frame ahead of its time changes nothing a player sees: the same pictures in the same
// order, the same end and the same damage, whether every frame is decoded ahead or none is.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoDecoder.h"

namespace {

const std::filesystem::path kLogo = std::filesystem::path(CASEBOOK_SOURCE_CONTENT) / "video/studio_logo.mkv";
constexpr glm::ivec2 kSmall{64, 36};

struct Played {
    std::vector<std::vector<std::uint8_t>> pictures;
    std::string error;
};

// Plays the clip through; with `ahead`, each frame is decoded ahead (twice over, which must do
// no more than once) before it is asked for.
Played PlayThrough(const std::filesystem::path& file, bool ahead) {
    std::string error;
    auto decoder = engine::VideoDecoder::Open(file, error);
    EXPECT_NE(decoder, nullptr) << error;
    Played played;
    if (!decoder) return played;
    for (;;) {
        if (ahead) {
            decoder->DecodeAhead();
            decoder->DecodeAhead();
        }
        if (!decoder->DecodeNext()) break;
        EXPECT_EQ(decoder->frameIndex(), static_cast<long>(played.pictures.size()));
        std::vector<std::uint8_t> picture(static_cast<std::size_t>(kSmall.x * kSmall.y * 4));
        decoder->ConvertInto(picture.data(), kSmall, kSmall.x * 4);
        played.pictures.push_back(std::move(picture));
    }
    if (ahead) decoder->DecodeAhead();
    EXPECT_FALSE(decoder->DecodeNext()) << "an ended clip stays ended";
    played.error = decoder->error();
    return played;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(VideoDecoder, DecodingAheadGivesTheSamePicturesAndTheSameEnd) {
    const Played plain = PlayThrough(kLogo, false);
    const Played ahead = PlayThrough(kLogo, true);
    EXPECT_EQ(plain.pictures.size(), 120u) << "the logo runs 4 s at 30 frames a second";
    EXPECT_EQ(ahead.pictures.size(), plain.pictures.size());
    EXPECT_TRUE(ahead.pictures == plain.pictures);
    EXPECT_EQ(plain.error, "");
    EXPECT_EQ(ahead.error, "");
}

TEST(VideoDecoder, DamageFoundAheadIsToldWhenItsFrameIsAskedFor) {
    std::string bytes = Bytes(kLogo);  // scrambled in its second half
    ASSERT_GT(bytes.size(), 4000u) << "the demo's clips are made at build time";
    for (std::size_t i = bytes.size() / 2; i < bytes.size() * 3 / 4; i += 7) bytes[i] = static_cast<char>(i * 31);
    const auto scrambled = std::filesystem::temp_directory_path() / "casebook-scrambled-logo.mkv";
    std::ofstream(scrambled, std::ios::binary) << bytes;

    const Played plain = PlayThrough(scrambled, false);
    const Played ahead = PlayThrough(scrambled, true);
    EXPECT_GT(plain.pictures.size(), 0u);
    EXPECT_LT(plain.pictures.size(), 120u);
    EXPECT_NE(plain.error.find("damaged"), std::string::npos) << plain.error;
    EXPECT_EQ(ahead.pictures.size(), plain.pictures.size()) << "it ends at the same last good frame";
    EXPECT_TRUE(ahead.pictures == plain.pictures);
    EXPECT_EQ(ahead.error, plain.error);
    std::filesystem::remove(scrambled);
}
