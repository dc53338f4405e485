#pragma once
// RenderBackend: what turns a frame's DrawList into pixels. Three exist: none (no backend is
// set: nothing is drawn, the draw list is not even built), SoftwareBackend (an off-screen
// surface, usable with no display, for headless screenshots) and WindowBackend (the game
// window). The game never knows which runs.
#include <filesystem>

#include <glm/glm.hpp>

namespace engine {

class DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Draws one frame.
    virtual void Present(const DrawList& list) = 0;
    /// Writes the last frame as a PNG; false when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& /*file*/) { return false; }
    /// The size of the surface drawn to, or 0 x 0 when the Display's size is to be used.
    virtual glm::ivec2 outputSize() const { return {0, 0}; }
};

}  // namespace engine
