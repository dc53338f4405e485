/*
 * Holds a request until a later frame, then answers it through the active grid.
 */
#include "engine/nav/Seeker.h"

#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavGrid.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(Seeker)

void Seeker::StartPath(const glm::vec3& start, const glm::vec3& goal) {
    pending_ = Request{start, goal, Time::frameCount()};
}

void Seeker::Update() {
    if (!pending_ || pending_->frame >= Time::frameCount()) return;
    // Copied and cleared before the callback, so a handler can call StartPath again without losing
    // the new request.
    const Request request = *pending_;
    pending_.reset();
    NavGrid* grid = NavGrid::Active();
    last_ = grid ? grid->FindPath(request.start, request.goal) : NavPath::Failed("there is no path grid in this area");
    pathCallback.Invoke(last_);
}

}  // namespace engine
