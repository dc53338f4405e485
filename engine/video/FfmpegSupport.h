#pragma once
// What the clip readers share of FFmpeg: its error codes as text, and its own console log turned
// off (a damaged clip would write a line for every flaw; the players write one line of their own
// to the engine log instead).
#include <string>

namespace engine {

std::string FfmpegErrorText(int code);
/// Turns FFmpeg's console log off; safe to call any number of times from any thread.
void QuietFfmpegLog();

}  // namespace engine
