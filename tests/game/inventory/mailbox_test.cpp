/*
 * Checks a mailbox through the shared floor fixture: mail built by the factory is added,
 * collected, saved and loaded, and the held list is compared with the expected one. A listener on
 * the mail-changed signal writes the announced counts into a vector, so both the number of
 * announcements and their order can be tested. Definitions go in before Start(), and a round trip
 * runs SaveAll(), Restart(), LoadAll().
 */
#include <gtest/gtest.h>

#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/inventory/definition_reward.h"
#include "game/inventory/mail_factory.h"
#include "game/inventory/resource_reward.h"
#include "game/support/floor_fixture.h"

namespace {

namespace Signals = Architecture::Signals;
using Mailbox::MailFactory;

class MailboxTest : public TestSupport::FloorFixture {
protected:
    std::vector<int> Counts() const { return _counts; }
    // Changes made before this call leave no trace in _counts, so where a test places it decides
    // what is recorded.
    void Listen() {
        _subscription = Signals::SignalRegistry::Get<Signals::OnMailChanged>().AddListener(
            [this](std::int32_t n) { _counts.push_back(n); });
    }
    std::vector<int> _counts;
    // Declared after _counts, so it is destroyed first, while the vector the listener writes to
    // still exists.
    Signals::Subscription _subscription;
};

TEST_F(MailboxTest, EveryChangeAnnouncesTheCountAlsoForMailNotHeld) {
    Start();
    EXPECT_TRUE(Mail().CurrentMail().empty());
    Listen();
    auto first = MailFactory::CreateMail("Welcome", "Hello");
    auto second = MailFactory::CreateMail("Sorry", "For the outage", Inventory::ResourceType::PremiumCurrency, 50);
    Mail().AddMail(first);
    Mail().AddMail(second);
    Mail().CollectMail(first);
    Mail().CollectMail(first);
    Mail().CollectMail(second);
    // Two adds give 1 and 2, and collecting first gives 1. Collecting it again removes nothing yet
    // still announces 1, and collecting second gives 0.
    EXPECT_EQ(Counts(), (std::vector{1, 2, 1, 1, 0}));
    EXPECT_TRUE(Mail().CurrentMail().empty());
}

TEST_F(MailboxTest, FactoryFormsCarryTheirRewards) {
    auto hat = Add<Definitions::EquipmentDefinition>(600, "TopKittenHat");
    Start();
    EXPECT_EQ(MailFactory::CreateMail("a", "b")->Reward, nullptr);
    // The cast yields null for another reward kind, so the assertion below checks the kind and
    // also guards the dereferences after it.
    auto cosmetic =
        std::dynamic_pointer_cast<Inventory::DefinitionReward>(MailFactory::CreateMail("a", "b", hat, 5)->Reward);
    ASSERT_NE(cosmetic, nullptr);
    EXPECT_EQ(cosmetic->Target, hat);
    EXPECT_EQ(cosmetic->Amount, 1) << "one copy whatever the amount";
    auto creature =
        std::dynamic_pointer_cast<Inventory::DefinitionReward>(MailFactory::CreateMail("a", "b", _species)->Reward);
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->Target, _species);
    auto gold = std::dynamic_pointer_cast<Inventory::ResourceReward>(
        MailFactory::CreateMail("a", "b", Inventory::ResourceType::Currency, 300)->Reward);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->RewardType, Inventory::ResourceType::Currency);
    EXPECT_EQ(gold->Amount, 300);
    EXPECT_EQ(MailFactory::CreateMail("a", "b")->ExpiresAt, Platform::MakeUtc(1, 1, 1));
}

TEST_F(MailboxTest, MailSurvivesASaveWithItsRewardKindAndLoadingIsSilent) {
    auto hat = Add<Definitions::EquipmentDefinition>(600, "TopKittenHat");
    Start();
    Mail().AddMail(MailFactory::CreateMail("Gift", "Gems for you", Inventory::ResourceType::PremiumCurrency, 50));
    Mail().AddMail(MailFactory::CreateMail("Hat", "A hat", hat, 1));
    Mail().AddMail(MailFactory::CreateMail("Note", "Just text"));
    SaveAll();
    Restart();
    // Listening starts after the three adds and the restart but before the load, so an empty
    // vector means that loading announced nothing.
    Listen();
    LoadAll();
    EXPECT_TRUE(Counts().empty());
    const auto& mail = Mail().CurrentMail();
    ASSERT_EQ(mail.size(), 3u);
    EXPECT_EQ(mail[0]->Header, "Gift");
    EXPECT_EQ(mail[0]->Message, "Gems for you");
    auto gems = std::dynamic_pointer_cast<Inventory::ResourceReward>(mail[0]->Reward);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->RewardType, Inventory::ResourceType::PremiumCurrency);
    EXPECT_EQ(gems->Amount, 50);
    auto cosmetic = std::dynamic_pointer_cast<Inventory::DefinitionReward>(mail[1]->Reward);
    ASSERT_NE(cosmetic, nullptr);
    // Pointer equality: the loaded reward refers to the registered definition itself, not to an
    // equal copy.
    EXPECT_EQ(cosmetic->Target, hat);
    EXPECT_EQ(mail[2]->Reward, nullptr);
}

TEST_F(MailboxTest, AnEmptyMailboxStaysEmptyThroughASave) {
    Start();
    SaveAll();
    Restart();
    EXPECT_TRUE(Mail().CurrentMail().empty());
}

}  // namespace
