#pragma once

#include <vector>

#include "platform/runtime/component.h"

namespace Platform {

// A particle effect stand-in: playing emits a burst whose particles live `StartLifetime` seconds.
class ParticleSystem : public Component {
public:
    int BurstCount = 20;
    float StartLifetime = 1.0f;

    // Plays this system and, with `withChildren`, every particle system below it.
    void Play(bool withChildren = true);
    void Emit(int count);
    void Clear() { _ages.clear(); }
    bool IsPlaying() const { return !_ages.empty(); }
    int ParticleCount() const { return static_cast<int>(_ages.size()); }
    int TimesPlayed() const { return _timesPlayed; }

protected:
    void Update() override;

private:
    std::vector<float> _ages;
    int _timesPlayed = 0;
};

}  // namespace Platform
