/*
 * Plays the reveal of one creature as a timed tween sequence and then offers its buttons. Open
 * takes the creature and an optional station from the view data, sets the widgets to their dark or
 * hidden start, and queues the steps that show them. Equip hands the creature to that station and
 * then closes, while Close drops both references and brings back the HUD that Open hid. Open and
 * Close both kill the stored sequence first, because it animates the same widgets they reset.
 */
#include "game/screens/creatures/creature_unlock_popup.h"

#include "game/architecture/engine.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/creatures/puppet_manager.h"
#include "game/ui/rows/trait_display_ui.h"
#include "game/world/station.h"
#include "platform/runtime/game_object.h"
#include "platform/tween/tweens.h"

namespace UI {

namespace Signals = Architecture::Signals;

Architecture::IArchitecture* CreatureUnlockPopup::GetArchitecture() const { return Architecture::Engine::Interface(); }

void CreatureUnlockPopup::KillSequence() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

void CreatureUnlockPopup::ClearTraits() {
    if (auto* parent = TraitParent.Get())
        for (auto* child : parent->Children()) Platform::Destroy(child);
}

void CreatureUnlockPopup::Open(const ScreenManager::ViewData& data) {
    KillSequence();
    Popup::Open(data);
    _linkedCreature = data.LastShared<Creatures::Creature>();
    _createdStationForThisCreature = data.LastShared<World::Station>();
    Signals::SignalRegistry::Get<Signals::HideHud>().Dispatch();
    if (!_linkedCreature) return;
    if (auto* stage = GetArchitecture()->GetMono<Creatures::PuppetManager>())
        stage->RequestCharacter(_linkedCreature, false);
    // Player names are shown as typed, never as markup.
    if (auto* label = NameLabel.Get()) label->SetPlainText(_linkedCreature->Name());
    // Both buttons stay hidden until the callback at the end of the sequence, so the reveal can't
    // be cut short with them.
    if (auto* button = CollectButton.Get()) button->SetActive(false);
    if (auto* button = EquipButton.Get()) button->SetActive(false);
    if (auto* image = PreviewImage.Get()) image->Color = Platform::Color::Black();
    if (auto* window = TraitWindow.Get()) window->SetAlpha(0);
    ClearTraits();
    if (TraitDisplayPrefabUI && TraitParent)
        for (const auto& trait : _linkedCreature->OwnedTraits)
            if (auto* row = TraitDisplayPrefabUI(TraitParent.Get()))
                if (auto* ui = row->GetComponent<TraitDisplayUI>()) ui->SetUI(trait, ScreenManager::ViewData(1));

    // Appended steps run one after another: 1 s of waiting, 1 s from black to white, 0.5 s of
    // waiting and 0.5 s of fading, so the buttons come after 3 s. A missing image or window leaves
    // its step out and shortens the total.
    _sequence = Platform::Tweens::NewSequence();
    _sequence->AppendInterval(1);
    if (auto* image = PreviewImage.Get())
        _sequence->Append(Platform::Tweens::ColorTo(image, Platform::Color::White(), 1));
    _sequence->AppendInterval(0.5f);
    if (auto* window = TraitWindow.Get()) _sequence->Append(Platform::Tweens::Fade(window, 1, 0.5f));
    // The callback runs seconds later, so it reaches the popup through a Ref and stops if that
    // gives null.
    Platform::Ref<CreatureUnlockPopup> self(this);
    _sequence->AppendCallback([self] {
        auto* popup = self.Get();
        if (!popup) return;
        if (auto* button = popup->CollectButton.Get()) button->SetActive(true);
        if (auto* button = popup->EquipButton.Get())
            button->SetActive(popup->_createdStationForThisCreature != nullptr);
    });
}

void CreatureUnlockPopup::Equip() {
    // The assignment has to come before Close, which resets both pointers.
    if (_createdStationForThisCreature && _linkedCreature)
        _createdStationForThisCreature->AssignCreature(_linkedCreature);
    Close();
}

void CreatureUnlockPopup::Close() {
    // A tween still running could lighten the image again after it is set back to black below.
    KillSequence();
    Popup::Close();
    ClearTraits();
    if (auto* window = TraitWindow.Get()) window->SetAlpha(0);
    if (auto* image = PreviewImage.Get()) image->Color = Platform::Color::Black();
    _linkedCreature.reset();
    _createdStationForThisCreature.reset();
    Signals::SignalRegistry::Get<Signals::ShowHud>().Dispatch();
}

}  // namespace UI
