#pragma once
// AudioClock: the real time (the engine clock's unscaled time) with which the audio model and the
// recording backend stamp what they do. The engine's clock belongs to the engine's thread, which
// moves it at the start of every frame; a call from another thread (a callback on the audio
// thread that stops a sound) must not read it, and is stamped with the time last read on the
// engine's thread instead. The owner serialises calls (the audio model's lock).
#include <thread>

namespace engine {

class AudioClock {
public:
    /// The engine's thread is the one that makes the clock.
    AudioClock() : engineThread_(std::this_thread::get_id()) {}
    /// Now on the engine's thread; elsewhere the time last read there (0 before any, or without engine).
    double Now();

private:
    std::thread::id engineThread_;
    double last_ = 0.0;
};

}  // namespace engine
