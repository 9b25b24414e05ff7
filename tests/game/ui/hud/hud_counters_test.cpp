/*
 * Checks that the currency counters turn wallet amounts into an icon tag and a short number, and
 * redraw at the right moments. The tests set an amount through the wallet and read the label's raw
 * text, sprite tag included. Besides the format, the rules are that a counter answers to its own
 * currency, replaces foreign text on its next change, and catches up when shown again.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/string_extensions.h"
#include "game/support/hud_fixture.h"
#include "platform/ui/label.h"

namespace {

using Inventory::ResourceType;

class HudCountersTest : public TestSupport::HudFixture {
protected:
    static constexpr const char* GOLD = "HUD/SafeArea/GoldCounter/Amount";
    static constexpr const char* SEEDS = "HUD/SafeArea/SeedCounter/Amount";
    static constexpr const char* GEMS = "HUD/SafeArea/GemCounter/Amount";
    std::string LabelOf(const char* path) { return Object(path)->GetComponent<Platform::Label>()->Text(); }
    void SetGold(int amount) {
        const int current = Wallet().GetResource(ResourceType::Currency);
        if (amount > current) Wallet().AddResource(ResourceType::Currency, amount - current, "TEST");
        else Wallet().DeductResource(ResourceType::Currency, current - amount, Inventory::SpendLocation::None);
    }
};

TEST_F(HudCountersTest, EachCounterShowsItsCurrencyInTheShortFormatBehindItsIcon) {
    LoadHud();
    // Drawn from the wallet when shown.
    EXPECT_EQ(LabelOf(GOLD), "<sprite index=[0]> " + Architecture::Extensions::StringExtensions::ToKiloFormatString(
                                                         Wallet().GetResource(ResourceType::Currency)));
    // Below 10,000 the number is written in full. From there on it is rounded: 12345 is 12.345k
    // and shows 12.35k, 150050 is 150.05k and shows 150.1k with one decimal, and 999999 rounds to
    // 1000k without moving on to M.
    const struct {
        int Amount;
        const char* Shown;
    } cases[] = {{0, "0"},           {9999, "9,999"},     {10000, "10k"},         {12345, "12.35k"}, {99999, "100k"},
                 {100000, "100k"},   {150050, "150.1k"},  {999999, "1000k"},      {1000000, "1M"},   {2500000, "2.5M"},
                 {99999999, "100M"}, {100000000, "100M"}, {2147483647, "2147.5M"}};
    for (const auto& c : cases) {
        SetGold(c.Amount);
        EXPECT_EQ(LabelOf(GOLD), std::string("<sprite index=[0]> ") + c.Shown) << c.Amount;
    }

    Wallet().AddResource(ResourceType::PremiumCurrency, 12345 - Wallet().GetResource(ResourceType::PremiumCurrency),
                         "TEST");
    EXPECT_EQ(LabelOf(GEMS), "<sprite index=[2]> 12.35k");
    Wallet().AddResource(ResourceType::UnlockCurrency, 3, "TEST");
    // The plain to_string matches the short format only below 1,000, before digits are grouped, so
    // the seed balance has to stay small here.
    EXPECT_EQ(LabelOf(SEEDS),
              "<sprite index=[1]> " + std::to_string(Wallet().GetResource(ResourceType::UnlockCurrency)));
    // A gold change leaves the others as they are.
    Object(GEMS)->GetComponent<Platform::Label>()->SetText("untouched");
    SetGold(5);
    EXPECT_EQ(LabelOf(GEMS), "untouched");
}

TEST_F(HudCountersTest, GoldMovingWithinItsShortFormKeepsTheTextAndEachStepOfItShows) {
    LoadHud();
    // Everything from 2495000 to 2504999 rounds to 2.5M; one step outside that range must change
    // the text. Below 10,000 nothing is rounded, so going from 9999 to 9998 shows.
    const struct {
        int Amount;
        const char* Shown;
    } walk[] = {{2500000, "2.5M"}, {2504999, "2.5M"},  {2505000, "2.51M"}, {2504999, "2.5M"},
                {2495000, "2.5M"}, {2494999, "2.49M"}, {12344, "12.34k"},  {12345, "12.35k"},
                {12354, "12.35k"}, {9999, "9,999"},    {9998, "9,998"}};
    for (const auto& step : walk) {
        SetGold(step.Amount);
        EXPECT_EQ(LabelOf(GOLD), std::string("<sprite index=[0]> ") + step.Shown) << step.Amount;
    }
    // Text written from elsewhere meanwhile is put right by the next change, even one the short form hides.
    SetGold(2500000);
    Object(GOLD)->GetComponent<Platform::Label>()->SetText("stale");
    // One more gold still reads 2.5M, so a counter that compared only with its own last text would
    // leave "stale" standing.
    SetGold(2500001);
    EXPECT_EQ(LabelOf(GOLD), "<sprite index=[0]> 2.5M");
}

TEST_F(HudCountersTest, AHiddenHudStopsListeningAndRedrawsWhenShownAgain) {
    LoadHud();
    auto* pill = Object("HUD/SafeArea/GoldCounter");
    pill->SetActive(false);
    SetGold(777);
    EXPECT_NE(LabelOf(GOLD), "<sprite index=[0]> 777");
    // Showing alone must bring the amount up to date, as no wallet change follows.
    pill->SetActive(true);
    EXPECT_EQ(LabelOf(GOLD), "<sprite index=[0]> 777");
}

}  // namespace
