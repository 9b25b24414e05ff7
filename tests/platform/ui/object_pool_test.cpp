/*
 * Runs an object pool through callbacks that append to one shared log, so a test can check which
 * callback ran, on which row and in what order. The pool's factory makes the rows but the fixture
 * owns them, so row pointers stay valid after the pool lets go of them. Other tests cover the size
 * limit, the check for a double release and the constructor's range check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/object_pool.h"

namespace {

using Platform::ObjectPool;

struct Row {
    int Id;
    bool Shown = false;
};

struct PoolFixture {
    // Made and Log are declared before Pool, so they exist before its callbacks can run and are
    // destroyed after it.
    std::vector<std::unique_ptr<Row>> Made;
    std::vector<std::string> Log;
    ObjectPool<Row*> Pool;
    explicit PoolFixture(int maxSize, bool check = true)
        : Pool(
              [this] {
                  // The size is read before the push, so ids count up from 0 in creation order.
                  Made.push_back(std::make_unique<Row>(Row{static_cast<int>(Made.size())}));
                  Log.push_back("create " + std::to_string(Made.back()->Id));
                  return Made.back().get();
              },
              [this](Row* r) { r->Shown = true, Log.push_back("get " + std::to_string(r->Id)); },
              [this](Row* r) { r->Shown = false, Log.push_back("release " + std::to_string(r->Id)); },
              [this](Row* r) { Log.push_back("destroy " + std::to_string(r->Id)); }, check, 6, maxSize) {}
};

TEST(ObjectPoolTest, ReusesTheLastReleasedObjectFirst) {
    PoolFixture f(10);
    Row* a = f.Pool.Get();
    Row* b = f.Pool.Get();
    f.Pool.Release(a);
    f.Pool.Release(b);
    EXPECT_EQ(f.Pool.Get(), b);
    EXPECT_EQ(f.Pool.Get(), a);
    EXPECT_EQ(f.Pool.Get()->Id, 2);
    EXPECT_EQ(f.Log, (std::vector<std::string>{"create 0", "get 0", "create 1", "get 1", "release 0", "release 1",
                                               "get 1", "get 0", "create 2", "get 2"}));
    EXPECT_EQ(f.Pool.CountActive(), 3);
    EXPECT_EQ(f.Pool.CountInactive(), 0);
}

TEST(ObjectPoolTest, ReleasedObjectsBeyondTheMaximumAreDestroyed) {
    PoolFixture f(1);
    Row* a = f.Pool.Get();
    Row* b = f.Pool.Get();
    f.Pool.Release(a);
    f.Pool.Release(b);
    // With room for one, a fills the place, so b is logged as released and then as destroyed.
    EXPECT_EQ(f.Log.back(), "destroy 1");
    EXPECT_EQ(f.Pool.CountInactive(), 1);
    EXPECT_EQ(f.Pool.CountAll(), 1);
    f.Pool.Clear();
    EXPECT_EQ(f.Log.back(), "destroy 0");
}

TEST(ObjectPoolTest, ReleasingTwiceIsAnErrorWhenChecked) {
    PoolFixture checked(10, true);
    Row* a = checked.Pool.Get();
    checked.Pool.Release(a);
    EXPECT_THROW(checked.Pool.Release(a), std::logic_error);
    EXPECT_EQ(checked.Pool.CountInactive(), 1);

    PoolFixture unchecked(10, false);
    Row* b = unchecked.Pool.Get();
    unchecked.Pool.Release(b);
    EXPECT_NO_THROW(unchecked.Pool.Release(b));
}

TEST(ObjectPoolTest, RejectsAMaximumBelowOne) {
    // No object is fetched here, so the throw comes from the constructor.
    EXPECT_THROW(ObjectPool<int>([] { return 1; }, {}, {}, {}, true, 1, 0), std::invalid_argument);
}

}  // namespace
