#pragma once
// Host: the platform under the engine, and everything the game may ask of it. One host runs a
// game: HeadlessHost (fixed frames, input from a script, pictures drawn in software only when one
// is taken) or SdlHost (a window, the SDL event pump, frames paced to 60 a second). The game never
// knows which runs: it reaches the platform only through the engine facades listed below, and
// they answer the same under either host.
//
// What the game may ask of the platform, and where:
//   screen size in pixels, and a new resolution    engine/render/Display    (the host keeps it true)
//   the installed UI culture                       engine/os/SystemInfo
//   product, version, folders, frame rate, quit    engine/core/Application
//   files and folders; opening an address          engine/os/FileSystem, engine/os/AddressOpener
//   taps, keys and buttons                         engine/input (fed by PumpEvents below)
//   what is drawn                                  engine/render (the host picks the backend)
//
// A run is Open, then Run (PumpEvents, PaceFrame and one engine frame, until the run is over or
// the engine is asked to quit), then Close. Nothing here throws, except that an engine frame may
// end the run with a FatalError, which Run passes on; Close must still be called.
#include <memory>

namespace engine {

class Engine;

class Host {
public:
    virtual ~Host() = default;

    /// Before the first frame: opens what the game is shown in and gives the engine's
    /// RenderSystem its backend (or none, when nothing is ever to be drawn). False when the
    /// platform cannot run the game: the reason is in the engine log, nothing is left open, and
    /// Run must not be called.
    virtual bool Open(Engine& engine) = 0;

    /// Between two frames: hands the input that arrived since the last frame to the engine's
    /// device events (pointer positions in screen pixels from the bottom-left corner; they reach
    /// the game in the next frame) and carries out the platform's requests (a closed window asks
    /// the engine to quit). False when the run is over and no further frame is to be run.
    virtual bool PumpEvents(Engine& engine) = 0;

    /// Right before a frame: waits until the frame is due and answers its real duration in
    /// seconds (headless: the engine's fixed frame time, without waiting).
    virtual double PaceFrame(Engine& engine) = 0;

    /// After the last frame, even one that ended in a FatalError: takes the backend back from the
    /// engine and gives back everything Open took. Safe to call when Open failed.
    virtual void Close(Engine& engine) = 0;

    /// Runs frames until PumpEvents ends the run or the engine is asked to quit.
    void Run(Engine& engine);
    /// Frames Run has carried to their end (a frame that ended in a FatalError does not count).
    int framesRun() const { return framesRun_; }

private:
    int framesRun_ = 0;
};

}  // namespace engine
