#pragma once
// Canvas: the root of a UI tree. A screen-space overlay canvas covers the screen: its world units
// are screen pixels (origin bottom left) and its rectangle is the screen divided by its scale
// factor, so children are laid out in reference units. The scaler either keeps one pixel per unit
// (ConstantPixelSize, times scaleFactor) or scales the reference resolution to the screen,
// blending between matching its width (0) and its height (1) in log space. A world-space canvas
// keeps its own rectangle and transform and is seen through the main camera.
//
// Root canvases are drawn by sortingOrder (ties in the order they were enabled), world-space ones
// with the world and every overlay after them; a canvas inside another belongs to that root.
// The canvas refreshes its rectangle when it wakes and at every UI pass (pointer and render).
#include <array>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::array<std::pair<std::string_view, CanvasRenderMode>, 2> names{
        {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay}, {"WorldSpace", CanvasRenderMode::WorldSpace}}};
};
template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr std::array<std::pair<std::string_view, CanvasScaleMode>, 2> names{
        {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}}};
};

class Canvas : public Behaviour {
public:
    static constexpr ComponentKind kKind = ComponentKind::Canvas;
    using KindFamily = Canvas;
    Canvas() { AddKind(kKind); }

    static void Describe(Fields<Canvas>& f);

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.0f;
    /// Extra factor of ConstantPixelSize.
    float constantScaleFactor = 1.0f;

    /// Screen pixels per canvas unit (1 for world-space canvases).
    float scaleFactor() const;
    RectTransform* rectTransform() const;
    bool IsRootCanvas() const;
    /// Overlay roots: fits the rectangle to the screen (done by every UI pass).
    void RefreshRect();
    /// Enabling order, for stable sorting.
    unsigned long long enableSerial() const { return enableSerial_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    unsigned long long enableSerial_ = 0;
};

}  // namespace engine
