#pragma once
// InteractDot: the three-dot prompt above an interactable object, a small world-space canvas.
// Hidden it is one small dot; shown, the small dot swells and fades out while a big dot for each
// allowed action (inspect left of talk, talk left of interrogate) swells, fades in and slides to
// its place. Only a shown prompt's big dots take taps. The animations run on scaled time, and
// the appear and disappear sounds stay silent while a menu is open.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class InteractDot : public engine::Behaviour {
public:
    engine::Image* smallDot = nullptr;
    engine::CanvasGroup* bigDot1 = nullptr;  // talk
    engine::CanvasGroup* bigDot2 = nullptr;  // inspect
    engine::CanvasGroup* bigDot3 = nullptr;  // interrogate

    static void Describe(engine::Fields<InteractDot>& f);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void AllowTalk(bool allow);
    void AllowInspection(bool allow);
    void AllowInterrogation(bool allow);
    void SetDotPositions();

    bool allowTalk() const { return _allowTalk; }
    bool allowInspection() const { return _allowInspection; }
    bool allowInterrogate() const { return _allowInterrogate; }
    /// Where each big dot stands when shown: talk, inspect, interrogate.
    glm::vec2 bigDot1Position() const { return _bigDot1Position; }
    glm::vec2 bigDot2Position() const { return _bigDot2Position; }
    glm::vec2 bigDot3Position() const { return _bigDot3Position; }

private:
    static void SetDotActive(engine::CanvasGroup* dot, bool active);
    void AnimateBigDot(engine::CanvasGroup* dot, engine::RectTransform* rect, float scale, float alpha,
                       const glm::vec2& position, float moveTime);
    void SetBigDotsTakeTaps(bool take) const;

    engine::Sequence _animationSequence;
    bool _allowInspection = false;
    bool _allowInterrogate = false;
    bool _allowTalk = false;
    engine::RectTransform* bigDot1RectTransform = nullptr;
    engine::RectTransform* bigDot2RectTransform = nullptr;
    engine::RectTransform* bigDot3RectTransform = nullptr;
    glm::vec2 _bigDot1Position{0.0f};
    glm::vec2 _bigDot2Position{0.0f};
    glm::vec2 _bigDot3Position{0.0f};
};

}  // namespace game
