/*
 * Moves whole files between disk and memory as raw bytes: both streams are opened in binary mode,
 * so line endings and byte order marks pass through unchanged. Dropping a mark is a separate step
 * for the caller.
 */
#include "engine/data/TextFile.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> TextFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    // An empty file inserts nothing, which sets failbit on buffer and not on in, so it still reads
    // as an empty string.
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool TextFile::Write(const std::filesystem::path& file, const std::string& contents) {
    std::error_code error;
    // The error is not tested here because a missing directory makes the open below fail.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.flush();
        if (!out) return false;
    }
    // The inner block has closed the stream by now; Windows can refuse to rename an open file.
    std::filesystem::rename(temporary, file, error);
    return !error;
}

std::string TextFile::StripByteOrderMark(std::string text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

}  // namespace engine
