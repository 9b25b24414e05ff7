#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

namespace Platform {

namespace {

struct ManagerState {
    std::vector<TweenPtr> Tweens;
    // Lives in the runtime's hook list; expires when the runtime is replaced.
    std::weak_ptr<int> HookToken;
};

ManagerState& State() {
    static ManagerState state;
    static const bool registered = [] {
        StaticResets::Register([] { TweenManager::Reset(); });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

void TweenManager::EnsureInstalled() {
    ManagerState& s = State();
    // The hook's lambda keeps the token alive, so an expired token means there is no hook in the
    // current runtime yet.
    if (!s.HookToken.expired()) return;
    // A new runtime: tweens of the old one are gone with their scene.
    for (const auto& tween : s.Tweens) tween->KillSilently();
    s.Tweens.clear();
    auto token = std::make_shared<int>(0);
    s.HookToken = token;
    Runtime::Current().AddPhaseHook(FramePhase::Tweens, [token](float dt) { TweenManager::Update(dt); });
}

void TweenManager::Add(const TweenPtr& tween) {
    EnsureInstalled();
    State().Tweens.push_back(tween);
}

void TweenManager::Update(float dt) {
    // Walks a copy because a callback run by Advance may add tweens, which could reallocate the
    // live list. A tween added that way first advances on the next Update.
    auto snapshot = State().Tweens;
    for (const auto& tween : snapshot) {
        if (!tween->IsActive() || tween->IsNested()) continue;
        // As with component callbacks: a failing tween callback is logged, its tween stops, the frame goes on.
        try {
            tween->Advance(dt);
        } catch (const std::exception& e) {
            Log::Write(LogLevel::Exception, std::string("Tween callback failed: ") + e.what());
            tween->KillSilently();
        }
    }
    std::erase_if(State().Tweens, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    int killed = 0;
    auto snapshot = State().Tweens;
    for (const auto& tween : snapshot) {
        if (!tween->IsActive() || tween->IsNested() || !tween->HasTarget(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenManager::Reset() {
    // The token outlives a reset because the hook may still be installed; without it the next Add
    // would hook again and advance tweens twice a frame.
    const auto token = State().HookToken;
    for (const auto& tween : State().Tweens) tween->KillSilently();
    State().Tweens.clear();
    State().HookToken = token;
}

}  // namespace Platform
