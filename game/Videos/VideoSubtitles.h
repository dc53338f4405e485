#pragma once
// VideoSubtitles: the two subtitle labels of the videos (the text and its outline copy) that the
// menu service holds, and their panel, the object two levels above the first label. Both labels
// type the same text.
#include <string>

namespace engine {
class GameObject;
class TextAnimator;
}  // namespace engine

namespace game {

class VideoSubtitles {
public:
    /// The labels of the menu service; either may be none.
    static VideoSubtitles FromMenuService();

    void ShowPanel(bool shown) const;
    void Show(const std::string& text) const;
    void Clear() const;
    /// The localised text of the key, shown in both labels.
    void ShowKey(const std::string& key) const;

    engine::TextAnimator* text = nullptr;
    engine::TextAnimator* outline = nullptr;
};

}  // namespace game
