/*
 * Turns the registered cameras and renderers and the UI elements into one ordered DrawList and
 * hands it to the backend. Registration stores plain pointers without owning them, and each build
 * filters out what is dead or disabled before sorting. The order of the append calls is the
 * drawing order, and the clip set by one of them stays in force for the next, so the steps that
 * need the whole screen reset it themselves.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The output size is taken over at once, so screenSize is right before the first Render; Render
// asks again each frame because a surface may be resized.
void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
    if (!backend_) return;
    const glm::ivec2 output = backend_->outputSize();
    if (output.x > 0 && output.y > 0) SetScreenSize(output);
}

// Both sides are at least 1, so code that divides by the size never meets a zero.
void RenderSystem::SetScreenSize(glm::ivec2 size) { screenSize_ = glm::max(size, glm::ivec2(1)); }

void RenderSystem::RegisterCamera(Camera* camera) {
    // A second registration is ignored; otherwise the camera's world would be drawn twice.
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}
void RenderSystem::UnregisterCamera(Camera* camera) { std::erase(cameras_, camera); }
void RenderSystem::RegisterRenderer(WorldRenderer* renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end()) renderers_.push_back(renderer);
}
void RenderSystem::UnregisterRenderer(WorldRenderer* renderer) { std::erase(renderers_, renderer); }

void RenderSystem::Render() {
    if (!backend_) return;
    const glm::ivec2 output = backend_->outputSize();
    if (output.x > 0 && output.y > 0) SetScreenSize(output);
    BuildDrawList(list_);
    backend_->Present(list_);
}

void RenderSystem::BuildDrawList(DrawList& list) {
    std::vector<Camera*> live;
    for (Camera* camera : cameras_)
        if (IsAlive(camera) && camera->IsActiveAndEnabled()) live.push_back(camera);
    // Lower depth is drawn first. The sort is stable, so cameras of equal depth keep their
    // registration order from frame to frame.
    std::stable_sort(live.begin(), live.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Only the camera of lowest depth gives the background; later ones draw over the picture so
    // far without clearing it.
    list.Clear(screenSize_, live.empty() ? background : live.front()->backgroundColor);
    // Must come before the loop, since the last camera's pass already reads the UI elements and
    // their clips.
    Engine::Current().Get<UiSystem>().Refresh();
    for (const Camera* camera : live) {
        AppendWorld(list, *camera);
        // World-space canvases are part of the last camera's world picture, graded with it.
        if (camera == live.back()) AppendUi(list, true);
        AppendPostProcess(list, *camera);
    }
    AppendUi(list, false);
    list.SetClip(nullptr);
}

void RenderSystem::AppendPostProcess(DrawList& list, const Camera& camera) {
    const auto* volume = camera.GetComponent<PostProcessVolume>();
    if (!volume || !volume->IsActiveAndEnabled()) return;
    PostProcessPass pass;
    pass.grading = ColorGrading::For(volume->colorAdjustments);
    if (volume->vignette.Applies()) pass.vignette = volume->vignette.intensity.value;
    // The grading covers the whole screen, and SdlDrawer lifts its clip for it. Resetting the
    // list's clip as well keeps the two in step: equal clips are merged, so a stale one here could
    // swallow the next SetClip.
    list.SetClip(nullptr);
    list.AddPostProcess(pass);
}

void RenderSystem::AppendWorld(DrawList& list, const Camera& camera) {
    const glm::mat4 toScreen = camera.worldToScreenMatrix();
    struct Item {
        const WorldRenderer* renderer;
        float distance;
    };
    std::vector<Item> items;
    for (const WorldRenderer* renderer : renderers_) {
        if (!IsAlive(renderer) || !renderer->IsActiveAndEnabled()) continue;
        // The z of the screen transform is compared directly with the clip planes, so it is a
        // distance from the camera in world units and is not divided by w.
        const float distance = (toScreen * glm::vec4(renderer->sortPoint(), 1.0f)).z;
        if (distance < camera.nearClipPlane || distance > camera.farClipPlane) continue;
        items.push_back({renderer, distance});
    }
    // Sorting order decides first, then farther before nearer: order 0 at distance 5 is drawn
    // before order 1 at distance 50, and within one order distance 50 comes before 5. Full ties
    // keep registration order, which stops them from flickering.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });
    for (const Item& item : items) item.renderer->AppendDraw(list, toScreen);
}

void RenderSystem::AppendUi(DrawList& list, bool worldSpace) {
    const UiSystem& ui = Engine::Current().Get<UiSystem>();
    const auto& clips = ui.clips();
    for (const UiElement& element : ui.elements()) {
        const bool elementWorld = element.canvas->renderMode == CanvasRenderMode::WorldSpace;
        if (elementWorld != worldSpace || !element.drawn) continue;
        // A negative drawClip means the element is not clipped, and setting null undoes the clip
        // of the element before it.
        list.SetClip(element.drawClip >= 0 ? &clips[static_cast<std::size_t>(element.drawClip)].bounds : nullptr);
        element.graphic->AppendDraw(list, element);
    }
}

}  // namespace engine
