#include "platform/runtime/timer_wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using Platform::TimerWheel;

namespace {

// The wheel beside the plain rule it must follow: at each look, exactly the items whose time has
// come, less the tolerance, and that no look took before.
class TimerWheelCheck {
public:
    void Add(double wakeAt) {
        _wheel.Add(wakeAt, static_cast<int>(_wakeAt.size()));
        _wakeAt.push_back(wakeAt);
        _taken.push_back(false);
    }
    void Look(double now) {
        std::vector<int> due;
        _wheel.TakeDue(now, due);
        std::sort(due.begin(), due.end());
        std::vector<int> expected;
        for (std::size_t i = 0; i < _wakeAt.size(); ++i)
            if (!_taken[i] && _wakeAt[i] - TimerWheel<int>::TOLERANCE <= now) {
                expected.push_back(static_cast<int>(i));
                _taken[i] = true;
            }
        ASSERT_EQ(due, expected) << "at " << now;
        ASSERT_EQ(_wheel.Size(), static_cast<std::size_t>(std::count(_taken.begin(), _taken.end(), false)));
    }

private:
    TimerWheel<int> _wheel;
    std::vector<double> _wakeAt;
    std::vector<bool> _taken;
};

}  // namespace

TEST(TimerWheelTest, EachLookTakesExactlyTheItemsWhoseTimeHasCome) {
    TimerWheelCheck check;
    const double inf = std::numeric_limits<double>::infinity();
    // Before the first look, in the past, on a slot's edge, within the tolerance, far and never.
    for (double at : {-3.0, 0.0, 1.0 / 64, 0.5 - 0.5e-9, 0.5 + 2e-9, 1e12, inf, std::nan("")}) check.Add(at);
    check.Look(0.5);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> wait(-1.0, 40.0);
    double now = 0.5;
    for (int frame = 0; frame < 6000; ++frame) {
        // Frames of 1/60 s, now and then a jump past a whole turn of the wheel.
        now += frame % 1500 == 1499 ? 37.25 : 1.0 / 60;
        for (int i = 0; i < 3; ++i) check.Add(now + wait(random));
        // Due exactly now, or just within the tolerance: taken at this look.
        if (frame % 50 == 0) check.Add(now);
        if (frame % 70 == 0) check.Add(now + 0.5e-9);
        ASSERT_NO_FATAL_FAILURE(check.Look(now));
    }
}

TEST(TimerWheelTest, ClearForgetsEverySleeper) {
    TimerWheel<int> wheel;
    for (int i = 0; i < 10; ++i) wheel.Add(i * 3.0, i);
    wheel.Clear();
    EXPECT_EQ(wheel.Size(), 0u);
    std::vector<int> due;
    wheel.TakeDue(100, due);
    EXPECT_TRUE(due.empty());
}

TEST(TimerWheelTest, RoomFollowsTheSleepersNotTheLargestCrowdEverSeen) {
    // A crowd wakes in each slot in turn, as a long run brings a burst to every slot now and then.
    constexpr std::size_t CROWD = 256;
    constexpr double SLOT = 1.0 / TimerWheel<int>::SLOTS_PER_SECOND;
    TimerWheel<int> wheel;
    std::vector<int> due;
    for (std::size_t turn = 0; turn < 2 * TimerWheel<int>::SLOTS; ++turn) {
        const double now = static_cast<double>(turn) * SLOT;
        for (std::size_t i = 0; i < CROWD; ++i) wheel.Add(now + SLOT / 2, static_cast<int>(i));
        due.clear();
        wheel.TakeDue(now + SLOT, due);
        ASSERT_EQ(due.size(), CROWD);
    }
    EXPECT_EQ(wheel.Size(), 0u);
    // A little room per slot and some for the last crowd; never a crowd's room in every slot.
    EXPECT_LE(wheel.Capacity(), 16 * TimerWheel<int>::SLOTS + 4 * CROWD);
}
