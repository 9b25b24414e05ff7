#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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
        // Game seconds since the state (re)started, counted while the animator is enabled and active.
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

    // The controller's clips: a table every figure of a kind shares, which outlives the animator.
    std::span<const AnimationClip> Clips;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Layer {
        int StateHash = 0;
        int Restarts = 0;
        // The animator's clock when the state would have started had it begun at its start.
        double EnteredAt = 0;
    };

    float ClipLengthOf(int stateHash) const;
    // Game seconds this animator has spent enabled on an active object: states age only then.
    double Clock() const;

    // A figure sets a few parameters many times a second: a short list beats a tree.
    std::vector<std::pair<int, float>> _floats;
    std::map<int, Layer> _layers;
    double _clockBefore = 0;
    double _runningSince = 0;
    bool _running = false;
};

}  // namespace Platform
