#pragma once
// Base64: the standard alphabet of RFC 4648, always padded with '=', never broken into lines.
// Encode accepts any bytes. Decode skips white space (space, tab, line breaks) anywhere, as the
// .NET reader of such texts does, so a file broken into lines reads; the rest must be what Encode
// can produce (length a multiple of four, alphabet characters, at most two '=' and only at the
// end, unused bits zero), and anything else answers std::nullopt, so a damaged file is reported,
// not half-read.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

private:
    static std::optional<std::vector<std::uint8_t>> DecodeCompact(std::string_view text);
};

}  // namespace engine
