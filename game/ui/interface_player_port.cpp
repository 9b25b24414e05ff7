/*
 * Carries out the PlayerPort calls with the real interface: popups and screens go to the view
 * manager, ConfirmationPopup and ScreenOpener, rewards to the particle spawner. Install must run
 * before callers can reach this port.
 */
#include "game/ui/interface_player_port.h"

#include "game/architecture/engine.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/screen_opener.h"
#include "game/ui/small_loading_screen.h"
#include "game/ui/ui_particle_spawner.h"

namespace UI {

void InterfacePlayerPort::Install() {
    // A function-local static is built on the first call and lives until the program exits, so the
    // registered pointer stays valid; a repeated call passes the same object.
    static InterfacePlayerPort port;
    Architecture::PlayerPort::Install(&port);
}

void InterfacePlayerPort::ShowDialog(const ConfirmationWindowData& data) {
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(ScreenManager::ViewData(data));
}

void InterfacePlayerPort::AskYesNo(const std::string& header, const std::string& message,
                                   ConfirmationNotifier notifier) {
    ConfirmationPopup::AskYesNo(header, message, std::move(notifier));
}

void InterfacePlayerPort::Tell(const std::string& message) { ConfirmationPopup::Tell(message); }

void InterfacePlayerPort::ShowLoadingSpinner() {
    ScreenManager::ViewManager::OpenPopup<SmallLoadingScreen>(ScreenManager::ViewData());
}

// Closes by type, so it must name the same popup class that ShowLoadingSpinner opens.
void InterfacePlayerPort::HideLoadingSpinner() { ScreenManager::ViewManager::ClosePopup<SmallLoadingScreen>(); }

bool InterfacePlayerPort::OpenScreen(std::string_view typeName, const ScreenManager::ViewData& data) {
    return ScreenOpener::Open(typeName, data);
}

void InterfacePlayerPort::CloseAllScreens() { ScreenManager::ViewManager::CloseAll(); }

void InterfacePlayerPort::SpawnReward(Architecture::RewardParticle kind, Platform::Vector2 from, int amount) {
    // Without an engine or a spawner the effect is skipped silently; this method itself credits
    // nothing to the wallet.
    if (!Architecture::Engine::Exists()) return;
    auto* spawner = Architecture::Engine::Interface()->GetMono<UIParticleSpawner>();
    if (!spawner) return;
    // There is no default branch: a new reward kind spawns nothing until it gets its own case.
    switch (kind) {
        case Architecture::RewardParticle::Gold: spawner->SpawnGold(from, amount); break;
        case Architecture::RewardParticle::Xp: spawner->SpawnXP(from, amount); break;
        case Architecture::RewardParticle::Seed: spawner->SpawnSeed(from, amount); break;
        case Architecture::RewardParticle::Premium: spawner->SpawnPremium(from, amount); break;
    }
}

}  // namespace UI
