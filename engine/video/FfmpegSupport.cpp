/*
 * Turns FFmpeg error codes into text and silences FFmpeg's log, with a once flag so that repeated
 * or concurrent calls set the level a single time.
 */
#include "engine/video/FfmpegSupport.h"

#include <mutex>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace engine {

std::string FfmpegErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

void QuietFfmpegLog() {
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace engine
