#pragma once
// VideoDecoder: one clip file read with FFmpeg (libavformat, libavcodec, libswscale), its video
// frames decoded one after another and converted to RGBA32 pictures of any size. The decoder
// works the same headless and in the window; it keeps no clock: its owner says when the next
// frame is due. FFmpeg's types stay inside the source file.
//
// Bad input: Open gives none, with the reason, for a file that is missing, is not a clip, has no
// video stream, no frame rate or no decoder. DecodeNext gives false at the end of the clip and
// also when the clip turns out damaged part way (error() then tells what happened), so a broken
// clip simply ends; it never throws and never waits.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class VideoDecoder {
public:
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// The clip's picture size in pixels.
    glm::ivec2 size() const;
    /// Frames per second of the video stream.
    double frameRate() const;
    /// The index of the last decoded frame, from 0; -1 before the first.
    long frameIndex() const { return frameIndex_; }

    /// Decodes the next frame; false at the end of the clip or when it is damaged.
    bool DecodeNext();
    /// Why the last DecodeNext failed; "" when the clip simply ended.
    const std::string& error() const { return error_; }
    /// Whether the last decoded frame carries transparency of its own.
    bool FrameHasAlpha() const;
    /// Converts the last decoded frame into RGBA32 pixels of `size`, scaling it to fit;
    /// nothing before the first frame.
    void ConvertInto(std::uint8_t* rgba, glm::ivec2 size, int pitch);

private:
    struct Codec;
    explicit VideoDecoder(std::unique_ptr<Codec> codec);
    bool Fail(const std::string& what, int code);

    std::unique_ptr<Codec> codec_;
    long frameIndex_ = -1;
    std::string error_;
};

}  // namespace engine
