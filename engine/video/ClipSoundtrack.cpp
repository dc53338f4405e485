/*
 * Decode puts a Reader on the stack, which opens the file, decodes its best audio stream packet by
 * packet and appends each converted frame to one growing sample buffer. Open has to succeed before
 * DecodeAll runs, since it makes the contexts, frame, packet and resampler that the loop uses. A
 * failing step returns false through Fail, which keeps the reason in the reader, and Decode copies
 * that reason out and gives no sound. On success the buffer moves into a constant SampleBuffer
 * shared through the new Sound.
 */
#include "engine/video/ClipSoundtrack.h"

#include "engine/audio/Sound.h"
#include "engine/video/FfmpegSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace engine {
namespace {

// Owns its FFmpeg handles, so returning early from any step of Open or DecodeAll still releases
// whatever had been made by then.
struct Reader {
    AVFormatContext* format = nullptr;
    AVCodecContext* context = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwrContext* resampler = nullptr;
    int stream = -1;
    SampleBuffer buffer{ClipSoundtrack::kRate, ClipSoundtrack::kChannels, {}};
    std::string error;

    // These calls accept handles that are still null, so a reader that stopped half way through
    // Open is destroyed the same way as a finished one.
    ~Reader() {
        swr_free(&resampler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&context);
        avformat_close_input(&format);
    }

    // Gives false so that a caller can record the reason and leave in one statement. Code 0 means
    // FFmpeg gave no error code, and only `what` is kept.
    bool Fail(const std::string& what, int code = 0) {
        error = code ? what + ": " + FfmpegErrorText(code) : what;
        return false;
    }

    bool Open(const std::filesystem::path& file) {
        if (int code = avformat_open_input(&format, file.string().c_str(), nullptr, nullptr); code < 0)
            return Fail("cannot open", code);
        if (int code = avformat_find_stream_info(format, nullptr); code < 0) return Fail("not a clip", code);
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (stream < 0) return Fail("no audio stream");
        if (!decoder) return Fail("no decoder for its audio stream");
        context = avcodec_alloc_context3(decoder);
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!context || !frame || !packet) return Fail("out of memory");
        // The sample rate, layout and codec setup data live in the container's stream, so they
        // have to be copied in before the decoder is opened.
        if (int code = avcodec_parameters_to_context(context, format->streams[stream]->codecpar); code < 0)
            return Fail("bad audio stream", code);
        if (int code = avcodec_open2(context, decoder, nullptr); code < 0) return Fail("cannot decode its sound", code);
        return OpenResampler();
    }

    bool OpenResampler() {
        AVChannelLayout in{};
        // An unspecified layout carries only a channel count, so the usual layout for that count
        // stands in: 2 channels become left and right.
        if (context->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&in, context->ch_layout.nb_channels);
        else if (int code = av_channel_layout_copy(&in, &context->ch_layout); code < 0)
            return Fail("bad channel layout", code);
        AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
        const int made = swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_S16, ClipSoundtrack::kRate, &in,
                                             context->sample_fmt, context->sample_rate, 0, nullptr);
        // The resampler keeps its own copy of the layout, so this one is released before the
        // result is checked, on success and failure alike.
        av_channel_layout_uninit(&in);
        if (made < 0) return Fail("cannot convert its sound", made);
        if (int code = swr_init(resampler); code < 0) return Fail("cannot convert its sound", code);
        return true;
    }

    /// Converts `input` frames of `planes` (none: what the resampler still holds) to the end of the buffer.
    bool Convert(const std::uint8_t** planes, int input) {
        // An upper bound in samples per channel, counting what the resampler still holds. The
        // buffer grows by that much and is then cut back to what was written: with 2000 values
        // used, room 1030 and got 1024, it grows to 4060 values and ends at 4048.
        const int room = swr_get_out_samples(resampler, input);
        if (room < 0) return Fail("cannot convert its sound", room);
        const std::size_t used = buffer.samples.size();
        buffer.samples.resize(used + static_cast<std::size_t>(room) * ClipSoundtrack::kChannels);
        // Taken after the resize, which may move the storage. The output is interleaved 16-bit, so
        // a single plane pointer is enough.
        auto* out = reinterpret_cast<std::uint8_t*>(buffer.samples.data() + used);
        const int got = swr_convert(resampler, &out, room, planes, input);
        if (got < 0) return Fail("cannot convert its sound", got);
        buffer.samples.resize(used + static_cast<std::size_t>(got) * ClipSoundtrack::kChannels);
        return true;
    }

    // Empties the decoder after each packet, since one packet may yield several frames or none.
    // Needing more input and having reached the end both count as success here.
    bool ReceiveFrames() {
        for (;;) {
            const int received = avcodec_receive_frame(context, frame);
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
            if (received < 0) return Fail("damaged sound", received);
            const bool converted = Convert(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame);
            if (!converted) return false;
        }
    }

    bool DecodeAll() {
        for (;;) {
            const int read = av_read_frame(format, packet);
            if (read == AVERROR_EOF) break;
            if (read < 0) return Fail("damaged file", read);
            // Packets of the other streams, such as the pictures, are dropped, but each still has
            // to be released before the next read.
            if (packet->stream_index != stream) {
                av_packet_unref(packet);
                continue;
            }
            const int sent = avcodec_send_packet(context, packet);
            // The decoder holds its own reference to the data it accepted, so the packet is
            // released before the result is looked at.
            av_packet_unref(packet);
            if (sent < 0) return Fail("damaged sound", sent);
            if (!ReceiveFrames()) return false;
        }
        // The last samples still sit in the decoder and the resampler.
        avcodec_send_packet(context, nullptr);
        // The order matters: the decoder's last frames pass through the resampler first, and only
        // then is the resampler flushed with no input.
        if (!ReceiveFrames() || !Convert(nullptr, 0)) return false;
        // A stream that opens and decodes without giving a single sample is reported as a failure
        // rather than as an empty sound.
        return buffer.frames() > 0 || Fail("no sound in its audio stream");
    }
};

}  // namespace

std::shared_ptr<Sound> ClipSoundtrack::Decode(const std::filesystem::path& file, const std::string& name,
                                              std::string& error) {
    QuietFfmpegLog();
    Reader reader;
    if (!reader.Open(file) || !reader.DecodeAll()) {
        error = reader.error;
        return nullptr;
    }
    auto sound = std::make_shared<Sound>();
    sound->name = name;
    // Read before the next line moves the buffer away.
    sound->length = reader.buffer.length();
    sound->samples = std::make_shared<const SampleBuffer>(std::move(reader.buffer));
    return sound;
}

}  // namespace engine
