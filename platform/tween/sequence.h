#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace Platform {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// Tweens, intervals and callbacks on one timeline. Nested tweens stop running on their own and play
// as part of the sequence; the sequence dies with any nested tween's target. Callbacks fire when the
// play head passes them (also backwards in yoyo loops); a callback at time 0 fires at each loop start.
// The timeline itself runs linearly; each nested tween keeps its own ease.
class Sequence : public Tween {
public:
    static SequencePtr Create();

    // At the end of the timeline.
    Sequence& Append(const TweenPtr& tween);
    // At the start of the last appended (or inserted) item.
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atPosition, const TweenPtr& tween);
    Sequence& AppendInterval(float interval);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

    float Duration() const override { return _duration; }
    bool TargetsAlive() const override;

protected:
    Sequence() = default;
    void OnStart() override;
    void Render(float from, float to, bool fresh) override;
    void Rewind() override;
    void ResetCompletion() override;
    void ResetNestedForLoop() override;

private:
    struct Item {
        float Start = 0;
        TweenPtr Nested;
        std::function<void()> Callback;
        float Length() const;
    };
    void Add(float start, const TweenPtr& tween);

    std::vector<Item> _items;
    float _duration = 0;
    float _lastStart = 0;
};

}  // namespace Platform
