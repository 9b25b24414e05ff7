// The HUD's pieces that open or grow over the workshop stay uncovered: an active boost's text and
// countdown, and the clock's information.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/definitions/stat_modifier.h"
#include "game/world/boost.h"
#include "game/world/workshop.h"
#include "platform/core/clock.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

// Samples the screen with raycasts instead of comparing rectangles, so a graphic that lets taps
// through never counts as a cover. The test first brings the pieces up, the boost through the
// workshop and the clock's information by a tap, then hands their paths to ExpectUncovered.
class HudLayoutScenario : public TestSupport::MainSceneFixture {
protected:
    // Starts at the object itself, so root counts as within itself, and a null object gives false.
    // The ClockInfo check relies on the first, since it passes one path as both piece and owner.
    static bool IsWithin(Platform::GameObject* object, const Platform::GameObject* root) {
        for (; object; object = object->Parent())
            if (object == root) return true;
        return false;
    }
    // Nothing but `owner` takes the points across the object's rectangle (what takes none lets the
    // taps through to the floor).
    void ExpectUncovered(const std::string& path, const std::string& ownerPath) {
        SCOPED_TRACE(path);
        auto* object = Find(path);
        auto* owner = Find(ownerPath);
        ASSERT_NE(object, nullptr);
        ASSERT_NE(owner, nullptr);
        ASSERT_TRUE(IsShown(path));
        const Platform::Rect r = object->GetComponent<Platform::RectTransform>()->WorldRect();
        // Nine samples, kept off the very edge: a rectangle 200 wide and 50 high at 0, 0 is tried
        // at x 10, 100, 190 and y 5, 25, 45.
        for (const float fx : {0.05f, 0.5f, 0.95f})
            for (const float fy : {0.1f, 0.5f, 0.9f}) {
                const Platform::Vector2 at{r.X + r.Width * fx, r.Y + r.Height * fy};
                const auto hits = Platform::EventSystem::RaycastAll(at);
                // Has to come before front(), which needs a non-empty list.
                if (hits.empty()) continue;
                EXPECT_TRUE(IsWithin(hits.front().Object, owner))
                    << "covered by " << hits.front().Object->Name << " at " << at.x << ", " << at.y;
            }
    }
};

TEST_F(HudLayoutScenario, AnActiveBoostsTextAndCountdownAndTheClocksInformationAreNotCovered) {
    // The end lies half an hour ahead of the UTC clock, so the boost is still running when its row
    // is checked.
    System<World::Workshop>().AddBoost(std::make_shared<World::Boost>(
        Statistics::StatModifier(Statistics::Statistic::EtherProductionDecrease, 10, 0),
        Platform::Clock::UtcNow() + std::chrono::minutes(30), World::BoostSource::Craftable));
    Step(2);
    ExpectUncovered("Canvas/HUD/SafeArea/Boosts/BoostRow/Description", "Canvas/HUD/SafeArea/Boosts/BoostRow");
    ExpectUncovered("Canvas/HUD/SafeArea/Boosts/BoostRow/TimeLeft", "Canvas/HUD/SafeArea/Boosts/BoostRow");

    ASSERT_TRUE(TapButton("Canvas/HUD/SafeArea/Clock"));
    StepSeconds(0.5);
    ExpectUncovered("Canvas/HUD/SafeArea/ClockInfo", "Canvas/HUD/SafeArea/ClockInfo");
}

}  // namespace
