/*
 * Turns a goal into a request to the seeker and hands the answer's corners to the unit. A request
 * sets `_pathMoving`, the answer sets `_foundPath`, and the unit's OnFinishPath event or an error
 * ends it through OnPathFinished. Only the overload taking a transform fills `_target`, which is
 * what lets Update ask again.
 */
#include "game/Gameplay/Units/CustomPather.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/nav/Seeker.h"
#include "game/Utility/DebugService.h"
#include "game/Utility/TimeService.h"

namespace game {
namespace {

// Squared, so points closer than 0.00001 units count as the same.
constexpr float kSamePointSquared = 1e-10f;

float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(CustomPather)

void CustomPather::Describe(engine::Fields<CustomPather>& f) {
    f("seeker", &CustomPather::seeker);
    f("unit", &CustomPather::unit);
    f("endDirection", &CustomPather::endDirection);
}

void CustomPather::Awake() {
    if (!seeker) seeker = GetComponent<engine::Seeker>();
    if (!unit) unit = GetComponent<MovingUnit>();
}

void CustomPather::OnEnable() {
    if (seeker) seeker->pathCallback.Add(this, &CustomPather::OnPathFound);
}

void CustomPather::OnDisable() {
    if (seeker) seeker->pathCallback.Remove(this, &CustomPather::OnPathFound);
}

void CustomPather::FindAndStartPath(engine::Transform& target) {
    if (_pathMoving && _target == &target) return;
    // Clears the old request first; it also empties `_target` and `_targetPosition`, so the new
    // values have to be stored after it.
    OnPathFinished();
    _target = &target;
    _targetPosition = target.position();
    RequestPath(_targetPosition);
}

void CustomPather::FindAndStartPath(const glm::vec3& position, MovingUnit::FacingDirection facingDirection) {
    // A repeated call for the point already being walked to is dropped whole, including its facing
    // direction.
    if (_pathMoving && DistanceSquared(position, _targetPosition) < kSamePointSquared) return;
    endDirection = facingDirection;
    OnPathFinished();
    _targetPosition = position;
    RequestPath(position);
}

void CustomPather::RequestPath(const glm::vec3& goal) {
    _updateCapacitor = 0.0f;
    // Cleared until the answer comes, which keeps Update from sending another request in the
    // meantime.
    _foundPath = false;
    _pathMoving = true;
    if (!seeker || !unit) {
        DebugService::Log("path was not found: the unit has no seeker");
        OnPathFinished();
        return;
    }
    seeker->StartPath(unit->transform()->position(), goal);
    // Update asks again without ending the old request, so the handler may still be registered;
    // removing it first keeps it to one call per arrival.
    unit->OnFinishPath.Remove(this, &CustomPather::OnPathFinished);
    unit->OnFinishPath.Add(this, &CustomPather::OnPathFinished);
}

void CustomPather::OnPathFinished() {
    if (unit) unit->OnFinishPath.Remove(this, &CustomPather::OnPathFinished);
    // The request is over: an answer still on its way is not walked.
    if (seeker) seeker->CancelCurrentPathRequest();
    _target.reset();
    _pathMoving = false;
    _targetPosition = glm::vec3(0.0f);
}

void CustomPather::OnPathFound(const engine::NavPath& found) {
    if (found.error) {
        DebugService::Log("path was not found: " + found.errorLog);
        OnPathFinished();
        return;
    }
    path = found;
    _foundPath = true;
    // The first corner is where the unit stood; an answer without more has nothing to walk and
    // arrives at once.
    std::vector<glm::vec3> corners;
    if (found.vectorPath.size() > 1) corners.assign(found.vectorPath.begin() + 1, found.vectorPath.end());
    // RequestPath asks only when `unit` is set, hence no check here. Corners {start, A, B} are
    // walked as {A, B}.
    unit->StartPath(corners, endDirection, false, false, false, false, -1.0f);
}

void CustomPather::Update() {
    if (!_pathMoving) return;
    _updateCapacitor += TimeService::DeltaTime();
    if (_updateCapacitor <= _updatePathTime || !_foundPath || !_target) return;
    const glm::vec3 position = _target->position();
    // The timer is not reset here, so a target that stood for 2 s and then moves is asked for in
    // that same frame; the next request waits over 0.3 s again.
    if (DistanceSquared(position, _targetPosition) < kSamePointSquared) return;
    _targetPosition = position;
    RequestPath(position);
}

}  // namespace game
