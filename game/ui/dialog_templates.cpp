/*
 * Builds the shared dialogs, the loading screens and the reward particle tree in code, under a
 * canvas the caller passes in. Small helpers each create one object with its rect and graphic;
 * Element pairs a component's object with a Root child that holds what the player sees. The Build
 * methods fill that root, hand the parts to the component's fields and bind the buttons. Button
 * listeners hold a Platform::Ref to their popup and check it on each tap, so a tap does nothing
 * once the popup is destroyed.
 */
#include "game/ui/dialog_templates.h"

#include <functional>

#include "game/ui/big_loading_screen.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/credit_popup.h"
#include "game/ui/help_popup.h"
#include "game/ui/info_popup.h"
#include "game/ui/interface_particle_system.h"
#include "game/ui/interface_player_port.h"
#include "game/ui/reward_ui_popup.h"
#include "game/ui/reward_ui_slot.h"
#include "game/ui/small_loading_screen.h"
#include "game/ui/tap_guard.h"
#include "game/ui/ui_particle_manager.h"
#include "game/ui/ui_particle_spawner.h"
#include "game/ui/ui_particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace UI {

namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

constexpr Platform::Color SHADE{0, 0, 0, 0.6f};
constexpr Platform::Color PANEL{0.95f, 0.92f, 0.85f, 1};
constexpr Platform::Color INK{0.15f, 0.1f, 0.05f, 1};

GameObject* Stretched(const std::string& name, GameObject* parent) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Stretch();
    return object;
}

// Both anchor corners are one point and the pivot is the centre, so size is the real size and the
// anchor marks the middle. In a panel 760 high, an anchor y of 0.9 puts the element's centre 684
// above the bottom edge.
GameObject* Placed(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                   Vector2 position = {0, 0}) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Setup(anchor, anchor, {0.5f, 0.5f}, size, position);
    return object;
}

// The element's object and its root; the root starts shown, registration hides it.
template <class T>
T* Element(const std::string& name, GameObject* canvas, GameObject*& root) {
    // The component sits on the outer object and not on Root, so hiding Root leaves the
    // component's own object active. The caller gets Root through the reference and hangs all
    // visible parts on it.
    auto* object = Stretched(name, canvas);
    root = Stretched("Root", object);
    root->AddComponent<Platform::CanvasGroup>();
    return object->AddComponent<T>();
}

Platform::Label* Text(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                      const std::string& text = "", float fontSize = 40) {
    auto* label = Placed(name, parent, anchor, size)->AddComponent<Platform::Label>();
    // Text takes no raycasts, so a tap on it goes to whatever lies behind.
    label->RaycastTarget = false;
    label->Color = INK;
    label->FontSize = fontSize;
    label->SetText(text);
    return label;
}

// The label comes back through the reference because callers either set its text at once or hand
// it to the popup to fill later.
Platform::Button* Button(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                         Platform::Label*& label) {
    auto* object = Placed(name, parent, anchor, size);
    object->AddComponent<Platform::Image>()->Color = {0.45f, 0.7f, 0.35f, 1};
    auto* button = object->AddComponent<Platform::Button>();
    label = Stretched("Label", object)->AddComponent<Platform::Label>();
    // Without this, the stretched label would catch the taps meant for the button's image behind
    // it.
    label->RaycastTarget = false;
    label->Color = INK;
    return button;
}

GameObject* Panel(GameObject* root, Vector2 size) {
    auto* panel = Placed("Panel", root, {0.5f, 0.5f}, size);
    panel->AddComponent<Platform::Image>()->Color = PANEL;
    return panel;
}

// A full-screen shade that takes every tap under the dialog, optionally closing it.
template <class T>
void Shade(GameObject* root, T* element, bool closes) {
    // Callers add the shade before the panel, which keeps it beneath the dialog's own parts.
    auto* shade = Stretched("Shade", root);
    shade->AddComponent<Platform::Image>()->Color = SHADE;
    // A shade that does not close still covers the screen, but carries no button.
    if (!closes) return;
    Platform::Ref<T> self(element);
    shade->AddComponent<Platform::Button>()->onClick.AddPersistentListener([self] {
        if (auto* e = self.Get()) e->Close();
    });
}

template <class T>
T* TextPopup(const std::string& name, GameObject* canvas, const std::string& text) {
    GameObject* root = nullptr;
    auto* popup = Element<T>(name, canvas, root);
    Shade(root, popup, true);
    // The text box leaves a margin of 40 on every side of the panel: (900 - 820) / 2 and (1200 -
    // 1120) / 2.
    Text("Text", Panel(root, {900, 1200}), {0.5f, 0.5f}, {820, 1120}, text, 36);
    return popup;
}

}  // namespace

TapGuard* DialogTemplates::BuildTapGuard(GameObject* canvas) {
    auto* object = Stretched("TapGuard", canvas);
    auto* sheet = object->AddComponent<Platform::Image>();
    // Fully transparent: the sheet is there for its surface, not to be seen.
    sheet->Color = {0, 0, 0, 0};
    auto* guard = object->AddComponent<TapGuard>();
    guard->Sheet = sheet;
    // Starts disabled, so the full-screen sheet is out of the way until it is enabled.
    sheet->SetEnabled(false);
    return guard;
}

ConfirmationPopup* DialogTemplates::BuildConfirmationPopup(GameObject* canvas) {
    // The model speaks to the player through these dialogs.
    InterfacePlayerPort::Install();
    GameObject* root = nullptr;
    auto* popup = Element<ConfirmationPopup>("ConfirmationPopup", canvas, root);
    // Tapping beside the question must not close it: a plain Close would bypass TakeNotifier, and
    // the requester would never hear an answer.
    Shade(root, popup, false);
    auto* panel = Panel(root, {900, 760});
    popup->HeaderLabel = Text("Header", panel, {0.5f, 0.9f}, {820, 90}, "", 52);
    // The picture of what is asked about sits above the question, never over it.
    auto* image = Placed("Image", panel, {0.5f, 0.7f}, {150, 150})->AddComponent<Platform::Image>();
    image->RaycastTarget = false;
    image->PreserveAspect = true;
    // Measured from the panel's bottom, the message spans about 207 to 447 and the picture 457 to
    // 607, so they stay 10 apart. UpdateUI sets the anchor and size again from UnderPicture or
    // WithoutPicture on each draw, so a change made only here would not last.
    popup->MessageLabel = Text("Message", panel, {0.5f, 0.43f}, {820, 240});
    popup->Image = image;
    Platform::Label* confirmLabel = nullptr;
    Platform::Label* cancelLabel = nullptr;
    // In the 900 wide panel the buttons span 92 to 412 and 488 to 808, leaving a gap of 76.
    // CentreLoneButton remembers these anchors on the first draw, so they define the two-button
    // layout.
    popup->ConfirmButton = Button("ConfirmButton", panel, {0.28f, 0.13f}, {320, 120}, confirmLabel);
    popup->CancelButton = Button("CancelButton", panel, {0.72f, 0.13f}, {320, 120}, cancelLabel);
    popup->ConfirmationButtonLabel = confirmLabel;
    popup->CancelButtonLabel = cancelLabel;
    Platform::Ref<ConfirmationPopup> self(popup);
    popup->ConfirmButton->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->Confirm();
    });
    popup->CancelButton->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->Cancel();
    });
    // The guard hangs on the canvas beside the popup, so hiding the popup's root as it closes does
    // not hide the sheet as well.
    popup->Guard = BuildTapGuard(canvas);
    return popup;
}

InfoPopup* DialogTemplates::BuildInfoPopup(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* popup = Element<InfoPopup>("InfoPopup", canvas, root);
    Shade(root, popup, true);
    auto* panel = Panel(root, {900, 680});
    // The label spans 198 to 618 of the panel's 680, which clears the button's top edge at about
    // 143.
    popup->Label = Text("Label", panel, {0.5f, 0.6f}, {820, 420}, "", 36);
    Platform::Label* okLabel = nullptr;
    Platform::Ref<InfoPopup> self(popup);
    Button("OkButton", panel, {0.5f, 0.13f}, {320, 110}, okLabel)->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->Close();
    });
    // Has to follow the Button call, which is what fills okLabel.
    okLabel->SetText("OK");
    return popup;
}

HelpPopup* DialogTemplates::BuildHelpPopup(GameObject* canvas, const std::string& text) {
    return TextPopup<HelpPopup>("HelpPopup", canvas, text);
}

CreditPopup* DialogTemplates::BuildCreditPopup(GameObject* canvas, const std::string& text) {
    return TextPopup<CreditPopup>("CreditPopup", canvas, text);
}

BigLoadingScreen* DialogTemplates::BuildBigLoadingScreen(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* screen = Element<BigLoadingScreen>("BigLoadingScreen", canvas, root);
    // The backdrop is opaque and covers the whole screen, so this element needs no shade.
    Stretched("Backdrop", root)->AddComponent<Platform::Image>()->Color = {0.1f, 0.08f, 0.06f, 1};
    auto* label = Text("Label", root, {0.5f, 0.5f}, {800, 120}, "Loading...", 56);
    // Replaces the dark ink that Text sets, which would hardly show on this backdrop.
    label->Color = Platform::Color::White();
    return screen;
}

SmallLoadingScreen* DialogTemplates::BuildSmallLoadingScreen(GameObject* canvas) {
    // The model speaks to the player through these dialogs.
    InterfacePlayerPort::Install();
    GameObject* root = nullptr;
    auto* screen = Element<SmallLoadingScreen>("SmallLoadingScreen", canvas, root);
    // The shade has no close button, so the player cannot tap the loading screen away.
    Shade(root, screen, false);
    auto* spinner = Placed("Spinner", root, {0.5f, 0.5f}, {160, 160});
    auto* image = spinner->AddComponent<Platform::Image>();
    image->SetSprite("Spinner");
    image->RaycastTarget = false;
    screen->Spinner = spinner->GetComponent<RectTransform>();
    return screen;
}

GameObject* DialogTemplates::BuildRewardUISlot(GameObject* parent) {
    // Anchored to the parent's top left corner; inside the reward popup the row's layout group
    // arranges the slots.
    auto* object = Placed("RewardSlot", parent, {0, 1}, {220, 280});
    object->AddComponent<Platform::CanvasGroup>();
    auto* slot = object->AddComponent<RewardUISlot>();
    // In the slot's height of 280 the icon spans about 94 to 264. The label below is centred at 44
    // with a height of 88, so it fills 0 to 88 and leaves 6 between them. Changing one size means
    // checking the other.
    auto* icon = Placed("Icon", object, {0.5f, 0.64f}, {170, 170})->AddComponent<Platform::Image>();
    icon->RaycastTarget = false;
    icon->PreserveAspect = true;
    slot->DisplaySprite = icon;
    // Every reward's name reads at one size: a long one takes a second line rather than shrinking.
    slot->DisplayLabel = Text("Label", object, {0.5f, 44.0f / 280}, {220, 88}, "", 36);
    slot->DisplayLabel->SmallestShare = 1.0f;
    return object;
}

RewardUIPopup* DialogTemplates::BuildRewardUIPopup(GameObject* canvas) {
    GameObject* root = nullptr;
    auto* popup = Element<RewardUIPopup>("RewardUIPopup", canvas, root);
    Shade(root, popup, true);
    // An opaque card of its own: the rewards never mix with the screen that paid them out.
    auto* panel = Panel(root, {980, 640});
    Platform::Ref<RewardUIPopup> self(popup);
    // The card lies over the shade and catches its taps, so it needs a button of its own for a tap
    // on it to close the popup.
    panel->AddComponent<Platform::Button>()->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->Close();
    });
    Text("Header", panel, {0.5f, 0.88f}, {900, 80}, "Rewards", 52);
    auto* slots = Placed("Slots", panel, {0.5f, 0.5f}, {940, 300});
    auto* layout = slots->AddComponent<Platform::HorizontalLayoutGroup>();
    // At this spacing four slots of 220 fill the row exactly: 4 * 220 + 3 * 20 = 940. A fifth
    // would need 1180 and reach past the 980 wide card.
    layout->Spacing = 20;
    layout->ChildAlignment = Platform::TextAnchor::MiddleCenter;
    popup->Parent = slots;
    // Hands over the builder function itself; no slot is created here.
    popup->RewardUISlot = BuildRewardUISlot;
    popup->TapLabel = Text("TapLabel", panel, {0.5f, 0.1f}, {800, 70}, TAP_HINT, 36);
    return popup;
}

UIParticleSpawner* DialogTemplates::BuildParticleSpawner(GameObject* canvas) {
    // The model speaks to the player through these dialogs.
    InterfacePlayerPort::Install();
    auto* object = Stretched("RewardParticles", canvas);
    // Builds one manager with its whole subtree. Called four times below, it yields 8 emitters and
    // 16 particle systems, each registered in its parent's list as well as placed under it.
    auto manager = [object](const std::string& name) {
        auto* holder = Stretched(name, object);
        auto* m = holder->AddComponent<UIParticleManager>();
        for (const char* emitterName : {"EmitterA", "EmitterB"}) {
            auto* emitterObject = Stretched(emitterName, holder);
            auto* emitter = emitterObject->AddComponent<UIParticleSystem>();
            for (const char* systemName : {"Burst", "Sparkle"}) {
                // The rect has no size and serves only as a point at the emitter's corner.
                auto* system =
                    Placed(systemName, emitterObject, {0, 0}, {0, 0})->AddComponent<InterfaceParticleSystem>();
                system->Velocity = {0, 300, 0};
                emitter->ParticleSystems.emplace_back(system);
            }
            m->AvailableParticles.emplace_back(emitter);
        }
        return m;
    };
    auto* spawner = object->AddComponent<UIParticleSpawner>();
    spawner->GoldParticles = manager("GoldParticles");
    // The field and the object differ in name here: UIParticles holds the tree called XpParticles.
    spawner->UIParticles = manager("XpParticles");
    spawner->SeedParticles = manager("SeedParticles");
    spawner->PremiumParticles = manager("PremiumParticles");
    return spawner;
}

}  // namespace UI
