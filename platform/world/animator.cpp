/*
 * Keeps float parameters by name hash, and for each layer its state and when that state was
 * entered. Play stamps the layer with a time on the animator's own clock, and
 * GetCurrentAnimatorStateInfo subtracts the stamp to get the elapsed time. OnEnable and OnDisable
 * start and stop that clock, so states do not age while disabled.
 */
#include "platform/world/animator.h"

#include "platform/runtime/runtime.h"

namespace Platform {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Where char is signed, the cast keeps bytes above 127 from sign-extending into the upper
        // bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetFloat(int id, float value) {
    for (auto& [key, stored] : _floats)
        if (key == id) {
            stored = value;
            return;
        }
    _floats.emplace_back(id, value);
}

float Animator::GetFloat(int id) const {
    for (const auto& [key, stored] : _floats)
        if (key == id) return stored;
    return 0.0f;
}

bool Animator::HasFloat(std::string_view name) const {
    const int id = StringToHash(name);
    for (const auto& entry : _floats)
        if (entry.first == id) return true;
    return false;
}

namespace {
double Now() { return Runtime::HasCurrent() ? Runtime::Current().Time() : 0.0; }
}  // namespace

double Animator::Clock() const { return _running ? _clockBefore + (Now() - _runningSince) : _clockBefore; }

void Animator::OnEnable() {
    _running = true;
    _runningSince = Now();
}

void Animator::OnDisable() {
    // Read before _running is cleared, or the latest stretch would be lost: enabled at 10 and
    // disabled at 14 adds 4.
    _clockBefore = Clock();
    _running = false;
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    auto it = _layers.find(layer);
    if (it == _layers.end()) return {};
    const Layer& state = it->second;
    return {state.StateHash, static_cast<float>(Clock() - state.EnteredAt), state.Restarts};
}

float Animator::ClipLengthOf(int stateHash) const {
    for (const auto& clip : Clips)
        if (StringToHash(clip.Name) == stateHash) return clip.Length;
    return 0;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Layer& state = _layers[layer];
    if (state.StateHash == stateHash) ++state.Restarts;
    state.StateHash = stateHash;
    // Backdates the entry: 0.5 into a 2-second clip reads as 1 second elapsed. An unknown clip has
    // length 0, so it starts at 0.
    state.EnteredAt = Clock() - static_cast<double>(normalizedTime * ClipLengthOf(stateHash));
}

}  // namespace Platform
