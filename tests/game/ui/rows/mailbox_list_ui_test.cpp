/*
 * Follows a mail from the row's collect button until it leaves the mailbox. Currency goes to the
 * collect popup, and the mail leaves when that popup notifies the row; the definition rewards
 * tested here are confirmed first, and the mail leaves after Yes if the grant succeeds. In both
 * cases the row then opens the mailbox popup again. The mailbox and collect popups are doubles
 * that record how they were opened, while the confirmation popup is the game's own.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/inventory/definition_reward.h"
#include "game/inventory/mail_factory.h"
#include "game/inventory/resource_reward.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/row_templates.h"
#include "game/screen_manager/popup.h"
#include "game/support/hud_fixture.h"
#include "game/support/tap_pace.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/dialog_templates.h"
#include "game/ui/rows/mailbox_list_ui.h"
#include "game/vocabulary/i_can_be_notified.h"
#include "platform/ui/ui_driver.h"

namespace {

using Inventory::ResourceType;
using UI::MailboxListUI;

// Stand-ins for the mailbox's own popups: they keep what they were opened with.
class MailboxPopupDouble : public ScreenManager::Popup {
public:
    // Carries the name of the popup it replaces, since the row knows nothing of this class.
    IDLE_TYPE_NAME("UI.MailboxPopup")
    int Opens = 0;
    void Open(const ScreenManager::ViewData& data) override {
        Popup::Open(data);
        ++Opens;
    }
};

class CollectRewardPopupDouble : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.CollectRewardPopup")
    std::shared_ptr<Inventory::Reward> Reward;
    UI::ICanBeNotified* Notified = nullptr;
    void Open(const ScreenManager::ViewData& data) override {
        // The base call stays, because the tests ask the double whether it is open.
        Popup::Open(data);
        // The row passes the reward and itself as separate values, which are picked out by type.
        // Notified does not own the row; it is a plain pointer into it.
        Reward = data.LastShared<Inventory::Reward>();
        Notified = data.Last<UI::ICanBeNotified>();
    }
};

class MailRowTest : public TestSupport::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        _cosmetic = Add<Definitions::EquipmentDefinition>(600, "TopHat");
        _cosmetic->DisplayName = "Top Hat";
        LoadCanvas([](Platform::GameObject& canvas) {
            Scenes::RowTemplates::MailRow(&canvas);
            UI::DialogTemplates::BuildConfirmationPopup(&canvas);
            auto* mailbox = Scenes::Kit::Stretched("MailboxPopup", &canvas);
            // The popup's content child is made before the popup component is added, so it is
            // there when the component starts.
            Scenes::Kit::Stretched("Root", mailbox);
            mailbox->AddComponent<MailboxPopupDouble>();
            auto* collect = Scenes::Kit::Stretched("CollectRewardPopup", &canvas);
            Scenes::Kit::Stretched("Root", collect);
            collect->AddComponent<CollectRewardPopupDouble>();
        });
        _row = Object("MailRow")->GetComponent<MailboxListUI>();
        _confirmation = Object("ConfirmationPopup")->GetComponent<UI::ConfirmationPopup>();
        _mailbox = Object("MailboxPopup")->GetComponent<MailboxPopupDouble>();
        _collect = Object("CollectRewardPopup")->GetComponent<CollectRewardPopupDouble>();
    }
    // Puts the mail into the real mailbox as well, because the row removes it there and InMailbox
    // looks there. The reward may be null for a mail that is just text.
    std::shared_ptr<Mailbox::Mail> Held(std::shared_ptr<Inventory::Reward> reward) {
        auto mail = Mailbox::MailFactory::CreateMail("Welcome", "A gift for you");
        mail->Reward = std::move(reward);
        Mail().AddMail(mail);
        return mail;
    }
    // Compares pointers, so another mail with the same text would not count.
    bool InMailbox(const std::shared_ptr<Mailbox::Mail>& mail) {
        const auto& held = Mail().CurrentMail();
        return std::find(held.begin(), held.end(), mail) != held.end();
    }
    void Answer(const char* button) {
        Platform::UiDriver::Click(Object(std::string("ConfirmationPopup/Root/Panel/") + button));
        // Waits until taps are accepted again; without it the next click of a test, such as a
        // second try after No, could be swallowed.
        TestSupport::WaitOutTapGuard();
    }

    std::shared_ptr<Definitions::EquipmentDefinition> _cosmetic;
    MailboxListUI* _row = nullptr;
    UI::ConfirmationPopup* _confirmation = nullptr;
    MailboxPopupDouble* _mailbox = nullptr;
    CollectRewardPopupDouble* _collect = nullptr;
};

TEST_F(MailRowTest, ShowsTheMailAndAReusedRowKeepsNoRewardOfTheMailBefore) {
    auto gems = Held(std::make_shared<Inventory::ResourceReward>(ResourceType::PremiumCurrency, 12345));
    // Half an hour before midnight UTC, so a conversion to a zone one hour ahead would show
    // 6/2/2026. The label has the month first and no leading zeros.
    gems->ExpiresAt = Platform::MakeUtc(2026, 6, 1, 23, 30);
    _row->SetUI(gems);
    EXPECT_EQ(_row->DisplayNameLabel->Text(), "Welcome");
    EXPECT_EQ(_row->DescriptionLabel->Text(), "A gift for you");
    EXPECT_EQ(_row->AmountLabel->Text(), "12.35k");
    EXPECT_EQ(_row->DisplayImage->GetSprite(), gems->Reward->GetRewardSprite());
    EXPECT_EQ(_row->ExpiryLabel->Text(), "6/1/2026");

    auto plain = Held(nullptr);
    _row->SetUI(plain);
    EXPECT_EQ(_row->AmountLabel->Text(), "");
    EXPECT_FALSE(_row->DisplayImage->HasSprite());
    // Never set: it never expires, and no date is shown.
    EXPECT_EQ(_row->ExpiryLabel->Text(), "");
    // With no reward there is nothing to collect, so neither popup opens and the mail stays.
    _row->CollectMail();
    EXPECT_FALSE(_confirmation->IsOpen());
    EXPECT_FALSE(_collect->IsOpen());
    EXPECT_TRUE(InMailbox(plain));
}

TEST_F(MailRowTest, ACurrencyMailGoesThroughTheCollectPopupAndLeavesOnlyWhenNotified) {
    auto gems = Held(std::make_shared<Inventory::ResourceReward>(ResourceType::PremiumCurrency, 25));
    _row->SetUI(gems);
    Platform::UiDriver::Click(Object("MailRow/CollectButton"));
    EXPECT_FALSE(_confirmation->IsOpen()) << "no question for currency";
    ASSERT_TRUE(_collect->IsOpen());
    EXPECT_EQ(_collect->Reward, gems->Reward);
    // The row is converted to the interface before comparing, as the interface part of an object
    // may have another address than the object. The check is a hard stop because the next step
    // calls through this pointer.
    ASSERT_EQ(_collect->Notified, static_cast<UI::ICanBeNotified*>(_row));
    // Opening the popup does not remove the mail yet, so a popup left without collecting loses
    // nothing.
    EXPECT_TRUE(InMailbox(gems));

    _collect->Notified->OnNotified();
    EXPECT_FALSE(InMailbox(gems));
    EXPECT_EQ(_mailbox->Opens, 1);
    // A late second notice removes nothing more and reopens nothing.
    _collect->Notified->OnNotified();
    EXPECT_EQ(_mailbox->Opens, 1);
}

TEST_F(MailRowTest, ACosmeticMailAsksFirstAndOnlyYesGrantsAndRemovesIt) {
    auto hat = Held(std::make_shared<Inventory::DefinitionReward>(_cosmetic));
    _row->SetUI(hat);
    Platform::UiDriver::Click(Object("MailRow/CollectButton"));
    ASSERT_TRUE(_confirmation->IsOpen());
    // The question is built from the definition's DisplayName, not from the name it was registered
    // with.
    EXPECT_EQ(_confirmation->Data().Message, "Collect Top Hat?");
    EXPECT_EQ(_confirmation->Data().Header, "");
    EXPECT_EQ(_confirmation->Data().ConfirmationText, "Yes");
    EXPECT_EQ(_confirmation->Data().CancellationText, "No");
    EXPECT_EQ(_row->AmountLabel->Text(), "");
    Answer("CancelButton");
    EXPECT_TRUE(InMailbox(hat));
    EXPECT_FALSE(Wallet().HasUnlockedEquipment(_cosmetic.get()));

    // No has left the mail and the row as they were, so the same button asks again.
    Platform::UiDriver::Click(Object("MailRow/CollectButton"));
    Answer("ConfirmButton");
    EXPECT_TRUE(Wallet().HasUnlockedEquipment(_cosmetic.get()));
    EXPECT_FALSE(InMailbox(hat));
    EXPECT_EQ(_mailbox->Opens, 1);
    // A stale answer for the same row grants nothing twice.
    _row->OnConfirmation();
    // Counts the copies, because a check for "unlocked" alone would also pass after a second
    // grant.
    EXPECT_EQ(Wallet().TotalOwned(_cosmetic.get()), 1);
}

TEST_F(MailRowTest, AMailWhoseRewardCannotBeGrantedStays) {
    // An item is not a thing this reward can hand out. The row still asks, but after Yes the grant
    // fails, so the mail is kept and the mailbox popup is not reopened.
    auto odd = Held(std::make_shared<Inventory::DefinitionReward>(_item));
    _row->SetUI(odd);
    Platform::UiDriver::Click(Object("MailRow/CollectButton"));
    ASSERT_TRUE(_confirmation->IsOpen());
    Answer("ConfirmButton");
    EXPECT_TRUE(InMailbox(odd));
    EXPECT_EQ(_mailbox->Opens, 0);
}

}  // namespace
