#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/component.h"

namespace Platform {

struct AnimationClip {
    std::string Name;
    float Length = 0;  // seconds
};

// A figure's animator stand-in: float parameters by name or hashed key, the current state of each
// layer with the time spent in it, and the controller's clip list.
class Animator : public Component {
public:
    struct StateInfo {
        int FullPathHash = 0;
        // Seconds since the state (re)started.
        float Time = 0;
        int Restarts = 0;
    };

    static int StringToHash(std::string_view name);

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    // 0 for a parameter never set.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    bool HasFloat(std::string_view name) const;

    StateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Enters a state on a layer (the same one restarts it) at a time given as a fraction of its clip.
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }

    std::vector<AnimationClip> Clips;

protected:
    void Update() override;

private:
    float ClipLengthOf(int stateHash) const;

    std::map<int, float> _floats;
    std::map<int, StateInfo> _layers;
};

}  // namespace Platform
