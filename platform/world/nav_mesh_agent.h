#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace Platform {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// The navigation stand-in: a straight-line mover towards the walkable point nearest its destination.
// It speeds up at `Acceleration` up to `Speed` and stops `StoppingDistance` short of the path's end.
// While disabled it has no path and does not move.
class NavMeshAgent : public Component {
public:
    // Rounding slack of the stopping test.
    static constexpr float ARRIVAL_TOLERANCE = 1e-4f;

    float Speed = 3.5f;
    float Acceleration = 8.0f;
    float StoppingDistance = 0.0f;
    int AvoidancePriority = 50;
    bool UpdateRotation = true;
    bool UpdateUpAxis = true;

    // False while the agent is disabled. A destination off the walkable area gives a partial path
    // that ends at the nearest walkable point.
    bool SetDestination(Vector3 target);
    void ResetPath();

    bool HasPath() const { return _hasPath; }
    NavMeshPathStatus PathStatus() const { return _status; }
    Vector3 Destination() const { return _destination; }
    Vector3 PathEnd() const { return _pathEnd; }
    float RemainingDistance() const;
    // Stopped at the end of its path (within the stopping distance), whether or not that is the destination.
    bool ReachedPathEnd() const;
    Vector3 Velocity() const { return _velocity; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool _hasPath = false;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
    Vector3 _destination;
    Vector3 _pathEnd;
    Vector3 _velocity;
    float _currentSpeed = 0;
};

}  // namespace Platform
