/*
 * Keeps float parameters by name hash and one playing state per layer. Play sets a layer's state
 * and Update adds the frame's time to it; nothing here stops the time at the clip's end.
 */
#include "platform/world/animator.h"

#include "platform/runtime/runtime.h"

namespace Platform {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Without the cast, a negative char would flip the high bits of the hash too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetFloat(int id, float value) {
    _floats[id] = value;
}

float Animator::GetFloat(int id) const {
    auto it = _floats.find(id);
    return it == _floats.end() ? 0.0f : it->second;
}

bool Animator::HasFloat(std::string_view name) const {
    return _floats.count(StringToHash(name)) > 0;
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    auto it = _layers.find(layer);
    return it == _layers.end() ? StateInfo{} : it->second;
}

float Animator::ClipLengthOf(int stateHash) const {
    for (const auto& clip : Clips)
        if (StringToHash(clip.Name) == stateHash) return clip.Length;
    return 0;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    StateInfo& state = _layers[layer];
    // Playing the same state again leaves the hash unchanged, so this count is what shows the
    // restart.
    if (state.FullPathHash == stateHash) ++state.Restarts;
    state.FullPathHash = stateHash;
    // A clip of length 2 at normalizedTime 0.25 starts at 0.5; a state without a clip starts at 0.
    state.Time = normalizedTime * ClipLengthOf(stateHash);
}

void Animator::Update() {
    const float dt = Runtime::Current().DeltaTime();
    for (auto& [layer, state] : _layers) state.Time += dt;
}

}  // namespace Platform
