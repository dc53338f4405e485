/*
 * Converts between bytes and Base64 text by passing three bytes, or four characters of six bits,
 * through one 24-bit group. Decode first drops white space when there is some, then DecodeCompact
 * checks and converts the rest, so its length and padding tests see only meaningful characters.
 * The decode table is derived from the encode alphabet at compile time, which keeps the two
 * directions in step.
 */
#include "engine/format/Base64.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    // Zero is the value of 'A', so unused entries need a marker of their own.
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> kDecodeTable = MakeDecodeTable();

// The cast keeps characters above 127 from becoming negative indexes where char is signed.
int SextetOf(char c) { return kDecodeTable[static_cast<unsigned char>(c)]; }

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += kAlphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte fills two characters, the second with four zero bits at its end: 0x4D becomes
    // "TQ==".
    if (rest == 1) {
        const std::uint32_t group = bytes[i] << 16;
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += "==";
    } else if (rest == 2) {
        // Two bytes fill three characters, with two zero bits at the end: 0x4D 0x61 becomes
        // "TWE=".
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += '=';
    }
    return text;
}

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    // Text without white space is decoded in place, with no copy.
    if (std::any_of(text.begin(), text.end(), IsWhiteSpace)) {
        std::string compact;
        compact.reserve(text.size());
        std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return !IsWhiteSpace(c); });
        return DecodeCompact(compact);
    }
    return DecodeCompact(text);
}

std::optional<std::vector<std::uint8_t>> Base64::DecodeCompact(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // The length is a non-zero multiple of four here, so a second-last character exists.
        padding = (text[text.size() - 2] == '=') ? 2 : 1;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        const std::size_t padded = lastGroup ? padding : 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Only the counted padding at the very end reads as zero; '=' anywhere else is outside
            // the alphabet and is refused.
            const int sextet = (k >= 4 - padded) ? 0 : SextetOf(text[i + k]);
            if (sextet == kNotInAlphabet) {
                return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(sextet);
        }
        // Bits that padding throws away must be zero: otherwise two texts would decode alike.
        if ((padded == 1 && (group & 0xFF) != 0) || (padded == 2 && (group & 0xFFFF) != 0)) {
            // For example "TR==" leaves 0x1000 in the low 16 bits and is refused, while "TQ=="
            // leaves 0 and gives 0x4D.
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        // Padding of one drops the last byte of the group, padding of two the last two.
        if (padded < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padded < 1) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace engine
