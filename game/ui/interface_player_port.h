#pragma once

#include <utility>

#include "game/vocabulary/player_port.h"

namespace UI {

// The player port as the screens show it: the confirmation popup, the small loading screen, the
// screen opener and the particle spawner of the loaded scene.
class InterfacePlayerPort final : public Architecture::IPlayerPort {
public:
    // Installs the one port; the screen framework does it as it starts.
    static void Install();

    void ShowDialog(const ConfirmationWindowData& data) override;
    void AskYesNo(const std::string& header, const std::string& message, ConfirmationNotifier notifier) override;
    void Tell(const std::string& message) override;
    void ShowLoadingSpinner() override;
    void HideLoadingSpinner() override;
    bool OpenScreen(std::string_view typeName, const ScreenManager::ViewData& data) override;
    void CloseAllScreens() override;
    void SpawnReward(Architecture::RewardParticle kind, Platform::Vector2 from, int amount) override;
};

}  // namespace UI
