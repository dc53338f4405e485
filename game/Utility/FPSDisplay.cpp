/*
 * Shows a running average of the frame time as text. Update moves the average a tenth of the way
 * to the newest unscaled frame time, and LateUpdate writes it to a label that it builds on first
 * use. FormatLabel and LabelRect are pure helpers for the text and the layout.
 */
#include "game/Utility/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(FPSDisplay)

void FPSDisplay::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string FPSDisplay::FormatLabel(float smoothedDeltaTime) {
    char text[64];
    // Before the first Update the average is still 0, so the rate is given as 0 instead of
    // dividing by it.
    const float fps = smoothedDeltaTime > 0.0f ? 1.0f / smoothedDeltaTime : 0.0f;
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", smoothedDeltaTime * 1000.0f, fps);
    return text;
}

glm::ivec4 FPSDisplay::LabelRect(int screenWidth, int screenHeight) {
    // For 1920 x 1080 this gives x 1520, y 1030, width 1920 and height 21 (2160 / 100, rounded
    // down).
    return {screenWidth - 400, screenHeight - 50, screenWidth, screenHeight * 2 / 100};
}

void FPSDisplay::LateUpdate() {
    if (!label_) {
        // The overlay draws above everything on a canvas of its own.
        engine::GameObject* canvas = engine::GameObject::Create("FPSCanvas", gameObject());
        canvas->AddComponent<engine::Canvas>()->sortingOrder = 32000;
        engine::GameObject* text = engine::GameObject::Create("FPSLabel", canvas);
        auto* rect = text->AddComponent<engine::RectTransform>();
        const glm::ivec2 screen = engine::Display::size();
        const glm::ivec4 area = LabelRect(screen.x, screen.y);
        // Anchored to the lower left with the pivot at the label's top left, so the position below
        // places that corner: y = 1080 - 1030 = 50.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({0, 0});
        rect->setPivot({0, 1});
        // The overlay's y counts from the top of the screen; ours from the bottom.
        rect->setAnchoredPosition({static_cast<float>(area.x), static_cast<float>(screen.y - area.y)});
        rect->setSizeDelta({static_cast<float>(area.z), static_cast<float>(area.w)});
        label_ = text->AddComponent<engine::RichText>();
        label_->setFontSize(50);
        label_->setColor(engine::Color::White());
    }
    label_->setText(FormatLabel(deltaTime));
}

}  // namespace game
