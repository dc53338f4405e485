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
//
// DecodeAhead decodes the frame after the current one into a spare, which the next DecodeNext
// only hands over: a player whose clip runs slower than the game calls it in the frames that show
// nothing new, so the decoding and the converting of a clip's frame fall in different frames.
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
    /// The index of the current frame (the last one DecodeNext gave), from 0; -1 before the first.
    long frameIndex() const { return frameIndex_; }

    /// Makes the next frame current; false at the end of the clip or when it is damaged, and
    /// from then on.
    bool DecodeNext();
    /// Decodes the frame after the current one without showing it, once; the next DecodeNext
    /// gives it (or tells of the end or the damage found).
    void DecodeAhead();
    /// Why the last DecodeNext failed; "" when the clip simply ended.
    const std::string& error() const { return error_; }
    /// Whether the current frame carries transparency of its own.
    bool FrameHasAlpha() const;
    /// Converts the current frame into RGBA32 pixels of `size`, scaling it to fit;
    /// nothing before the first frame.
    void ConvertInto(std::uint8_t* rgba, glm::ivec2 size, int pitch);

private:
    struct Codec;
    explicit VideoDecoder(std::unique_ptr<Codec> codec);
    enum class Ahead { Nothing, Frame, End };
    /// Decodes the frame after the current one into the spare (ahead) or the incoming picture;
    /// false at the end or on damage.
    bool DecodeFollowing(bool ahead);
    bool Fail(const std::string& what, int code);

    std::unique_ptr<Codec> codec_;
    Ahead ahead_ = Ahead::Nothing;
    long frameIndex_ = -1;
    std::string error_;
};

}  // namespace engine
