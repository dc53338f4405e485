/*
 * Enters a renderer in the RenderSystem while it is enabled and supplies its position as the
 * default sorting point.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void WorldRenderer::Describe(Fields<WorldRenderer>& f) {
    f("color", &WorldRenderer::color);
    f("sortingOrder", &WorldRenderer::sortingOrder);
}

glm::vec3 WorldRenderer::sortPoint() const { return transform()->position(); }

void WorldRenderer::OnEnable() { Engine::Current().Get<RenderSystem>().RegisterRenderer(this); }

void WorldRenderer::OnDisable() {
    // There may be no current engine at this point, and then there is no list to leave.
    if (Engine* engine = Engine::TryCurrent()) engine->Get<RenderSystem>().UnregisterRenderer(this);
}

}  // namespace engine
