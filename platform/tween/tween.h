#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/object.h"
#include "platform/tween/ease.h"

namespace Platform {

enum class LoopType { Restart, Yoyo };

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// An animation over game time. Created playing; advanced in the runtime's tweens phase. A tween with
// targets dies with the first of them to be destroyed: it stops where it is and calls nothing.
// Loops: 1 plays once, -1 forever. A completed tween is killed unless auto-kill is off, in which
// case it stays (complete, not playing) and can be restarted. The default ease is OutQuad.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetAutoKill(bool autoKill);
    // The tween dies with this object (components and scene objects).
    Tween& SetTarget(const Object* target);
    // Another object the tween dies with.
    Tween& SetLink(const Object* object);
    Tween& OnComplete(std::function<void()> callback);
    // Each finished loop.
    Tween& OnStepComplete(std::function<void()> callback);
    // When killed by Kill or auto-kill (not when its target died).
    Tween& OnKill(std::function<void()> callback);

    // Back to the start (delay included) and playing. Nothing for a killed tween.
    void Restart();
    // Jumps to the end of the last loop, calling OnComplete.
    void Complete();
    // Stops for good; with complete, jumps to the end first.
    void Kill(bool complete = false);

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && _playing && !_complete; }
    bool IsComplete() const { return _complete; }
    Ease GetEase() const { return _ease; }
    int Loops() const { return _loops; }
    float Delay() const { return _delay; }
    // One loop's length.
    virtual float Duration() const = 0;
    // Every loop's length (negative for endless loops).
    float FullDuration() const;
    int CompletedLoops() const { return _loopIndex; }
    virtual bool TargetsAlive() const;
    bool HasTarget(const Object* object) const;
    bool IsNested() const { return _nested; }

    // Advances by dt seconds of game time (the manager calls this for tweens it runs).
    void Advance(float dt);

protected:
    Tween();
    // Called once, when the tween first plays past its delay (captures start values).
    virtual void OnStart() {}
    // Shows the local position `to` of a loop, coming from `from` (backwards for yoyo loops).
    // `fresh` marks the first showing of a loop, so marks at time 0 count.
    virtual void Render(float from, float to, bool fresh) = 0;
    // Shows the start values again (a tween that has not started shows nothing).
    virtual void Rewind() {}
    // Lets completion callbacks fire again (a new loop of an enclosing sequence).
    virtual void ResetCompletion();
    // Back to the first loop's start: values, loop count and completion.
    void RewindToStart();
    // A new loop of this tween begins: nested tweens may complete again.
    virtual void ResetNestedForLoop() {}
    void KillSilently();

private:
    friend class Sequence;
    friend class TweenManager;
    // Shows the played time `elapsed`, firing loop and completion callbacks.
    void GotoElapsed(float elapsed);
    void Start();
    void FireComplete();
    void ShowTimeline(float position, bool fresh);

    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    float _delay = 0;
    float _delayLeft = 0;
    bool _autoKill = true;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _nested = false;
    float _elapsed = 0;
    // The last timeline position shown within the current loop.
    float _shownPosition = 0;
    int _loopIndex = 0;
    bool _shownAny = false;
    std::vector<std::shared_ptr<LifeToken>> _lives;
    std::vector<const Object*> _targets;
    std::function<void()> _onComplete, _onStepComplete, _onKill;
};

}  // namespace Platform
