#pragma once

namespace Architecture {

// Systems driven by the clock's second and minute ticks.
class ITick {
public:
    virtual ~ITick() = default;
    virtual void OnSecondTick() = 0;
    virtual void OnMinuteTick() = 0;
};

}  // namespace Architecture
