#pragma once

#include <string>
#include <string_view>

#include "game/vocabulary/confirmation_notifier.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "game/vocabulary/view_data.h"
#include "platform/core/math.h"

namespace Architecture {

// The sprays of reward particles that fly from a point to the HUD.
enum class RewardParticle { Gold, Xp, Seed, Premium };

// How the model speaks to the player without knowing a screen: questions and messages, the busy
// spinner, screens opened by name, reward sprays. The interface installs the one that shows them.
class IPlayerPort {
public:
    virtual ~IPlayerPort() = default;

    // The question-and-message dialog as the data describes it.
    virtual void ShowDialog(const ::UI::ConfirmationWindowData& data) = 0;
    // A "Yes" and a "No" that answer the requester.
    virtual void AskYesNo(const std::string& header, const std::string& message,
                          ::UI::ConfirmationNotifier notifier) = 0;
    // A plain message with one "Ok".
    virtual void Tell(const std::string& message) = 0;

    virtual void ShowLoadingSpinner() = 0;
    virtual void HideLoadingSpinner() = 0;

    // The screen of that type name (see ScreenNames), opened with the data; false when the scene
    // holds none.
    virtual bool OpenScreen(std::string_view typeName, const ::ScreenManager::ViewData& data) = 0;
    virtual void CloseAllScreens() = 0;

    virtual void SpawnReward(RewardParticle kind, Platform::Vector2 from, int amount) = 0;
};

// The installed port; until the interface installs one, nothing is shown and no screen opens.
class PlayerPort {
public:
    static IPlayerPort& Get();
    static void Install(IPlayerPort* port);
    static bool IsInstalled();
};

}  // namespace Architecture
