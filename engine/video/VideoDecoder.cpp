/*
 * Open gathers the FFmpeg state in a Codec, and the decoder then steps through the clip one frame
 * at a time. DecodeFollowing feeds packets until the codec gives a picture, which lands in one of
 * two side frames. DecodeNext moves that picture into the current frame and advances the index,
 * and ConvertInto scales the current frame to RGBA. DecodeAhead only fills the spare and notes the
 * outcome in ahead_, from which the next DecodeNext takes the picture or the end. These calls
 * share the codec state without a lock, so calls on one decoder must not overlap.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/video/FfmpegSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// One thread decodes a 720p frame in about a millisecond; more would only add frames of delay
// and wake-ups on a busy machine.
constexpr int kDecodeThreads = 1;

}  // namespace

struct VideoDecoder::Codec {
    AVFormatContext* format = nullptr;
    AVCodecContext* context = nullptr;
    AVFrame* frame = nullptr;     // the last good frame
    AVFrame* incoming = nullptr;  // decoded into first, so a failure keeps the last good frame
    AVFrame* ahead = nullptr;     // the next frame, decoded ahead of its time
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    double frameRate = 0.0;
    bool draining = false;
    bool hasFrame = false;

    ~Codec() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&ahead);
        av_frame_free(&incoming);
        av_frame_free(&frame);
        avcodec_free_context(&context);
        avformat_close_input(&format);
    }
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file, std::string& error) {
    QuietFfmpegLog();
    auto codec = std::make_unique<Codec>();
    // Gives a null pointer that converts to Open's result; the local codec then frees whatever had
    // been opened.
    const auto fail = [&error](const std::string& what, int code = 0) {
        error = code ? what + ": " + FfmpegErrorText(code) : what;
        return nullptr;
    };
    if (int code = avformat_open_input(&codec->format, file.string().c_str(), nullptr, nullptr); code < 0)
        return fail("cannot open", code);
    if (int code = avformat_find_stream_info(codec->format, nullptr); code < 0) return fail("not a clip", code);
    const AVCodec* decoder = nullptr;
    codec->stream = av_find_best_stream(codec->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (codec->stream < 0 || !decoder) return fail("no video stream");
    const AVStream* stream = codec->format->streams[codec->stream];
    // The average rate is preferred, with the stream's base rate used when the average is unknown.
    // The check below keeps a zero denominator out of the division: 30000/1001 gives about 29.97.
    AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0) return fail("no frame rate");
    codec->frameRate = av_q2d(rate);
    codec->context = avcodec_alloc_context3(decoder);
    if (!codec->context) return fail("out of memory");
    if (int code = avcodec_parameters_to_context(codec->context, stream->codecpar); code < 0)
        return fail("bad video stream", code);
    // Has to be set before avcodec_open2, which sets up the decoding threads.
    codec->context->thread_count = kDecodeThreads;
    if (int code = avcodec_open2(codec->context, decoder, nullptr); code < 0) return fail("cannot decode", code);
    if (codec->context->width <= 0 || codec->context->height <= 0) return fail("no picture size");
    codec->frame = av_frame_alloc();
    codec->incoming = av_frame_alloc();
    codec->ahead = av_frame_alloc();
    codec->packet = av_packet_alloc();
    if (!codec->frame || !codec->incoming || !codec->ahead || !codec->packet) return fail("out of memory");
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(codec)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<Codec> codec) : codec_(std::move(codec)) {}
// Defined here, where Codec is a complete type that the unique_ptr can delete.
VideoDecoder::~VideoDecoder() = default;

glm::ivec2 VideoDecoder::size() const { return {codec_->context->width, codec_->context->height}; }
double VideoDecoder::frameRate() const { return codec_->frameRate; }

// Names the frame being decoded, not the current one: with frame 4 current, the message says frame
// 5. That holds for decoding ahead too, which leaves the index alone.
bool VideoDecoder::Fail(const std::string& what, int code) {
    error_ = what + " at frame " + std::to_string(frameIndex_ + 1) + ": " + FfmpegErrorText(code);
    return false;
}

bool VideoDecoder::DecodeNext() {
    Codec& c = *codec_;
    AVFrame* next = c.ahead;
    switch (ahead_) {
        case Ahead::End: return false;
        // Marks the spare as taken, so DecodeAhead may fill it again.
        case Ahead::Frame: ahead_ = Ahead::Nothing; break;
        case Ahead::Nothing:
            if (!DecodeFollowing(false)) {
                ahead_ = Ahead::End;  // a damaged clip ends there, as it would at its end
                return false;
            }
            next = c.incoming;
            break;
    }
    // Moving a reference does not release what the target held, so the old picture has to be let
    // go first. The move leaves the source frame empty and ready for reuse.
    av_frame_unref(c.frame);
    av_frame_move_ref(c.frame, next);
    c.hasFrame = true;
    ++frameIndex_;
    return true;
}

void VideoDecoder::DecodeAhead() {
    // Does nothing while a picture is waiting, since decoding again would overwrite it and skip a
    // frame, nor once the end is known.
    if (ahead_ == Ahead::Nothing) ahead_ = DecodeFollowing(true) ? Ahead::Frame : Ahead::End;
}

// Asks the codec for a picture before reading more of the file: one packet may give several
// pictures, and several packets may be needed before the first comes out.
bool VideoDecoder::DecodeFollowing(bool ahead) {
    Codec& c = *codec_;
    AVFrame* const frame = ahead ? c.ahead : c.incoming;
    for (;;) {
        const int received = avcodec_receive_frame(c.context, frame);
        if (received == 0) return true;
        if (received == AVERROR_EOF) return false;
        if (received != AVERROR(EAGAIN)) return Fail("damaged picture", received);
        // After the drain there is no more input to offer, so a codec still asking for some ends
        // the clip instead of looping.
        if (c.draining) return false;
        const int read = av_read_frame(c.format, c.packet);
        if (read == AVERROR_EOF) {
            // The last frames still sit in the decoder: drain them before the clip ends.
            c.draining = true;
            // A null packet tells the codec that input is over; the loop then collects its
            // remaining pictures until it reports the end.
            avcodec_send_packet(c.context, nullptr);
            continue;
        }
        if (read < 0) return Fail("damaged file", read);
        if (c.packet->stream_index != c.stream) {
            av_packet_unref(c.packet);
            continue;
        }
        const int sent = avcodec_send_packet(c.context, c.packet);
        av_packet_unref(c.packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) return Fail("damaged picture", sent);
    }
}

// Before the first frame the format is unset and has no descriptor, which reads as no alpha.
bool VideoDecoder::FrameHasAlpha() const {
    const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(codec_->frame->format));
    return format && (format->flags & AV_PIX_FMT_FLAG_ALPHA);
}

// `pitch` is the length of a row in bytes, and `rgba` must have room for size.y such rows.
void VideoDecoder::ConvertInto(std::uint8_t* rgba, glm::ivec2 size, int pitch) {
    Codec& c = *codec_;
    if (!c.hasFrame || size.x <= 0 || size.y <= 0) return;
    // Reuses the scaler while sizes and format stay the same; otherwise the old one is freed and a
    // new one returned, so the result has to replace the stored pointer.
    c.scaler = sws_getCachedContext(c.scaler, c.frame->width, c.frame->height,
                                    static_cast<AVPixelFormat>(c.frame->format), size.x, size.y, AV_PIX_FMT_RGBA,
                                    SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!c.scaler) return;
    // RGBA is packed into one plane, so the other three stay null.
    std::uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
    const int pitches[4] = {pitch, 0, 0, 0};
    sws_scale(c.scaler, c.frame->data, c.frame->linesize, 0, c.frame->height, planes, pitches);
}

}  // namespace engine
