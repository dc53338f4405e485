#pragma once
// TweenNode: the pooled storage of one tween, delayed call, sequence step or sequence. Only the
// TweenManager reads and writes it; game code holds handles (Tween, Sequence) instead.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

struct Life;

enum class NodeKind : std::uint8_t { Tween, Callback, Sequence };

/// How a tween turns its eased progress into a value.
enum class Interpolation : std::uint8_t {
    None,    // a plain timer (delayed calls)
    Lerp,    // from + (to - from) * e, per component
    Slerp,   // quaternion (x, y, z, w) the shortest way round
    AxisAdd, // start rotation times the Euler turn (x, y, z degrees) * e
    Shake,
    Punch,
};

inline constexpr std::uint32_t kNoNode = std::numeric_limits<std::uint32_t>::max();

struct TweenNode {
    std::uint64_t serial = 0;  // 0: free
    NodeKind kind = NodeKind::Tween;

    // life
    bool dead = false;          // killed or finished; reclaimed at the end of the tween update
    bool paused = false;
    bool complete = false;      // reached its end (played or completed); in a sequence: this round
    bool killCallbackRan = false;
    std::uint64_t createdFrame = 0;
    bool advancedOnce = false;  // played at least once on its own

    // timeline
    double delay = 0.0;
    double duration = 0.0;      // one loop
    int loops = 1;              // -1: forever
    int loop = 0;               // the loop being played
    double elapsed = 0.0;       // roots: time since the start, delay included
    bool captured = false;      // start values read
    TweenTime time = TweenTime::Scaled;
    Ease ease = Easing::kDefaultEase;
    float overshoot = Easing::kDefaultOvershoot;

    // target
    std::shared_ptr<Life> link;
    bool linked = false;

    // value
    Interpolation interpolation = Interpolation::None;
    bool relative = false;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    glm::vec4 start{0.0f};  // shakes and punches: the captured start value
    std::function<glm::vec4()> getter;
    std::function<void(const glm::vec4&)> setter;

    // shakes and punches
    glm::vec3 strength{0.0f};
    float vibrato = 10.0f;
    float randomness = 90.0f;
    float elasticity = 1.0f;
    bool snapping = false;
    bool fadeOut = true;
    bool harmonic = false;
    int swingCount = 0;
    int swingIndex = 0;
    float swingAngle = 0.0f;
    glm::vec3 swingFrom{0.0f};
    glm::vec3 swingTo{0.0f};

    // callbacks
    std::function<void()> action;  // callback steps
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;
    std::function<void()> onStepComplete;
    std::uint32_t callbackEdits = 0;  // bumped by every callback setter

    // tree
    std::uint32_t parent = kNoNode;
    std::uint32_t firstChild = kNoNode;
    std::uint32_t lastChild = kNoNode;
    std::uint32_t nextSibling = kNoNode;
    double startInParent = 0.0;
    double lastAppendStart = 0.0;  // sequences: where a Join starts
};

}  // namespace engine::detail
