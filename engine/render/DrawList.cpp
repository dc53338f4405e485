/*
 * Records drawing as commands in call order and draws nothing itself. Clip changes and
 * post-process passes sit in the same list as the quads and glyphs, so the order of calls decides
 * what they come before and after. Sprites and fonts are kept as plain pointers and must outlive
 * the recorded commands, while a render texture is passed in with shared ownership.
 */
#include "engine/render/DrawList.h"

#include "engine/ui/Sprite.h"

namespace engine {

void DrawList::Clear(glm::ivec2 screenSize, const Color& background) {
    commands_.clear();
    passes_.clear();
    screenSize_ = screenSize;
    background_ = background;
    // The clip state is reset together with the commands. Otherwise a clip equal to the last one
    // of the old list would be taken as already set and never recorded.
    clipped_ = false;
    clip_ = {};
}

void DrawList::AddQuad(const std::array<glm::vec2, 4>& corners, const Color& color, const Sprite* sprite) {
    DrawCommand command;
    command.corners = corners;
    command.color = color;
    command.sprite = sprite;
    commands_.push_back(command);
}

void DrawList::AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv,
                       const Color& color, const Sprite* sprite) {
    DrawCommand command;
    command.corners = corners;
    command.uv = uv;
    command.color = color;
    command.sprite = sprite;
    commands_.push_back(command);
}

void DrawList::AddTexturedQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv,
                               const Color& color, std::shared_ptr<const RenderTexture> texture) {
    DrawCommand command;
    command.corners = corners;
    command.uv = uv;
    command.color = color;
    command.texture = std::move(texture);
    commands_.push_back(std::move(command));
}

void DrawList::AddPlaceholder(const std::array<glm::vec2, 4>& corners, const Color& color, const Sprite& sprite) {
    DrawCommand command;
    sprite.NotePlaceholderDrawn();
    command.kind = DrawKind::Placeholder;
    command.corners = corners;
    command.color = color;
    command.sprite = &sprite;
    commands_.push_back(command);
}

void DrawList::AddGlyph(const Font& font, float pixelSize, char32_t code, bool bold, bool italic, glm::vec2 origin,
                        const Color& color) {
    DrawCommand command;
    command.kind = DrawKind::Glyph;
    command.font = &font;
    command.pixelSize = pixelSize;
    command.code = code;
    command.bold = bold;
    command.italic = italic;
    command.origin = origin;
    command.color = color;
    commands_.push_back(command);
}

void DrawList::SetClip(const Rect* clip) {
    const bool clipped = clip != nullptr;
    // Only changes are recorded: setting an equal rectangle again, or clearing the clip twice,
    // adds no command.
    if (clipped == clipped_ && (!clipped || *clip == clip_)) return;
    clipped_ = clipped;
    clip_ = clipped ? *clip : Rect{};
    DrawCommand command;
    command.kind = DrawKind::Clip;
    command.clipped = clipped;
    command.clip = clip_;
    commands_.push_back(command);
}

void DrawList::AddPostProcess(const PostProcessPass& pass) {
    // A pass without grading and without a positive vignette is dropped, so it takes up neither a
    // command nor an entry in passes_.
    if (!pass.grading && pass.vignette <= 0.0f) return;
    DrawCommand command;
    command.kind = DrawKind::PostProcess;
    // Taken before the push, so the size is the index the pass is about to get: 0 for the first.
    // The command carries this index, which stays valid when passes_ grows and moves its elements.
    command.pass = passes_.size();
    passes_.push_back(pass);
    commands_.push_back(command);
}

}  // namespace engine
