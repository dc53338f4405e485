#pragma once
// Seeker: a unit's path requester. StartPath asks the active NavGrid for a way from a start to a
// goal; the answer is raised on pathCallback in the seeker's Update of a later frame (never in
// the frame of the request). A seeker has at most one pending request: a new one replaces it,
// and the replaced request is never answered. Without a grid the answer is an error.
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/nav/NavPath.h"

namespace engine {

class Seeker : public Behaviour {
public:
    Event<const NavPath&> pathCallback;

    void StartPath(const glm::vec3& start, const glm::vec3& goal);
    void CancelCurrentPathRequest() { pending_.reset(); }
    bool IsDone() const { return !pending_.has_value(); }
    /// The last answer delivered (empty before the first).
    const NavPath& lastPath() const { return last_; }

    void Update() override;

private:
    struct Request {
        glm::vec3 start{0.0f};
        glm::vec3 goal{0.0f};
        std::uint64_t frame = 0;
    };
    std::optional<Request> pending_;
    NavPath last_;
};

}  // namespace engine
