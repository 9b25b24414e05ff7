/*
 * Moves an object in a straight line to a path end that SetDestination works out once. Update then
 * accelerates and steps towards it, and ResetPath, which disabling also runs, drops the path and
 * the speed.
 */
#include "platform/world/nav_mesh_agent.h"

#include <algorithm>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/world/nav_mesh.h"

namespace Platform {

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsActiveAndEnabled()) return false;
    const Vector2 end = NavMesh::ClosestWalkable(target.XY());
    _destination = target;
    _pathEnd = Vector3(end.x, end.y, GetTransform().Position().z);
    // Exact comparison works because clamping returns a point already inside unchanged.
    _status = end == target.XY() ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    _hasPath = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    _hasPath = false;
    _status = NavMeshPathStatus::PathInvalid;
    _velocity = {};
    _currentSpeed = 0;
}

float NavMeshAgent::RemainingDistance() const {
    // Having no path also reads as 0, so arrival is told by ReachedPathEnd, which checks for a
    // path first.
    if (!_hasPath) return 0;
    return Vector2::Distance(GetTransform().Position().XY(), _pathEnd.XY());
}

bool NavMeshAgent::ReachedPathEnd() const {
    return _hasPath && RemainingDistance() <= StoppingDistance + ARRIVAL_TOLERANCE;
}

void NavMeshAgent::Update() {
    if (!_hasPath) return;
    const float dt = Runtime::Current().DeltaTime();
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const Vector2 toEnd = _pathEnd.XY() - position.XY();
    const float distance = toEnd.Magnitude();
    // Arrival keeps the path, so ReachedPathEnd stays true.
    if (distance <= StoppingDistance + ARRIVAL_TOLERANCE || dt <= 0) {
        _velocity = {};
        _currentSpeed = 0;
        return;
    }
    _currentSpeed = std::min(Speed, _currentSpeed + Acceleration * dt);
    // From rest with the default values and a dt of 0.1, speed becomes 0.8 and the step 0.08. The
    // cap stops the agent from overshooting its stopping distance.
    const float step = std::min(_currentSpeed * dt, distance - StoppingDistance);
    const Vector2 direction = toEnd / distance;
    transform.SetPosition(Vector3(position.x + direction.x * step, position.y + direction.y * step, position.z));
    _velocity = Vector3(direction.x * _currentSpeed, direction.y * _currentSpeed, 0);
}

void NavMeshAgent::OnDisable() { ResetPath(); }

}  // namespace Platform
