#include "platform/world/particle_system.h"

#include <algorithm>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace Platform {

void ParticleSystem::Play(bool withChildren) {
    ++_timesPlayed;
    Emit(BurstCount);
    if (!withChildren) return;
    for (auto* child : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) {
            ++child->_timesPlayed;
            child->Emit(child->BurstCount);
        }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) _ages.push_back(0);
}

void ParticleSystem::Update() {
    const float dt = Runtime::Current().DeltaTime();
    for (auto& age : _ages) age += dt;
    _ages.erase(std::remove_if(_ages.begin(), _ages.end(), [&](float age) { return age >= StartLifetime; }), _ages.end());
}

}  // namespace Platform
