#pragma once
// RenderSystem: frame step 9. When a backend is set it builds the frame's DrawList, the world
// first (each enabled camera by depth: its background, then the world renderers and world-space
// canvases it sees, then the post-processing of the volume on the camera's object, so that it
// grades the world and not the UI) and then the overlay canvases by sorting order, and hands it
// to the backend.
// With no backend (headless runs without screenshots, tests) nothing is built or drawn. The
// host sets the backend. It keeps the Display's size: the backend's output size when it has one.
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class WorldRenderer;

class RenderSystem : public EngineSystem {
public:
    void Render() override;

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* backend() const { return backend_.get(); }

    /// Builds the frame as things stand now (Render does this when a backend is set).
    void BuildDrawList(DrawList& list);
    const DrawList& lastDrawList() const { return list_; }

    glm::ivec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size);
    /// The sizes the screen offers, in its own order; empty when it tells none. The headless
    /// screen offers its one virtual size until a host or a test says otherwise.
    const std::vector<glm::ivec2>& supportedResolutions() const { return supportedResolutions_; }
    void SetSupportedResolutions(std::vector<glm::ivec2> sizes) { supportedResolutions_ = std::move(sizes); }
    /// Whether the game fills the whole screen (false for the headless screen and a window).
    bool fullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on) { fullScreen_ = on; }

    void RegisterCamera(Camera* camera);
    void UnregisterCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void RegisterRenderer(WorldRenderer* renderer);
    void UnregisterRenderer(WorldRenderer* renderer);

    /// Drawn behind everything when no camera is enabled.
    Color background{0.10f, 0.11f, 0.14f, 1.0f};

private:
    void AppendWorld(DrawList& list, const Camera& camera);
    void AppendUi(DrawList& list, bool worldSpace);
    /// The camera's post-processing volume (on its object), when it changes the picture.
    void AppendPostProcess(DrawList& list, const Camera& camera);

    std::unique_ptr<RenderBackend> backend_;
    DrawList list_;
    glm::ivec2 screenSize_{1920, 1080};
    std::vector<glm::ivec2> supportedResolutions_{{1920, 1080}};
    bool fullScreen_ = false;
    std::vector<Camera*> cameras_;
    std::vector<WorldRenderer*> renderers_;
};

}  // namespace engine
