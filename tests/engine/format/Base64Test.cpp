#include "engine/format/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Base64;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(c.plain)), c.encoded) << c.plain;
        EXPECT_EQ(Base64::Decode(c.encoded), Bytes(c.plain)) << c.encoded;
    }
}

TEST(Base64, EveryByteValueSurvivesARoundTripWithoutLineBreaks) {
    std::vector<std::uint8_t> all;
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
    }
    const std::string text = Base64::Encode(all);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

// A slot file broken into lines (as editors and some tools write Base64) reads as the same bytes.
TEST(Base64, SkipsWhiteSpaceAnywhere) {
    const std::vector<std::uint8_t> bytes = {'f', 'o', 'o', 'b', 'a', 'r'};
    for (const char* text : {"Zm9vYmFy", "Zm9v\r\nYmFy\n", " Zm 9v\tYm Fy ", "\nZm9vYmFy", "Zm9vYmF\ny"}) {
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
    EXPECT_EQ(Base64::Decode(" \r\n"), std::vector<std::uint8_t>{});
}

TEST(Base64, RejectsTextThatEncodeCannotProduce) {
    const char* cases[] = {
        "Zg=",        // length not a multiple of four
        "Zg",         // missing padding
        "Zm=v",       // padding inside a group
        "Zg==Zg==",   // padding before the end
        "Z===",       // three padding characters
        "====",       // padding only
        "Zh==",       // unused bits set
        "Zm9=",       // unused bits set
        "-_-_",       // URL-safe alphabet
        "Zm9v\xC3\xA9",
    };
    for (const char* text : cases) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

}  // namespace
