/*
 * Keeps one process-wide pointer to the current player port and falls back to a port that does
 * nothing, so Get always has an object to return. Install stores the pointer without taking
 * ownership, and installing null brings the fallback back.
 */
#include "game/vocabulary/player_port.h"

#include "platform/core/static_resets.h"

namespace Architecture {

namespace {

// Nothing to show on: a run or a test without screens.
class SilentPort final : public IPlayerPort {
public:
    void ShowDialog(const ::UI::ConfirmationWindowData&) override {}
    // The notifier is dropped, so the requester gets neither a confirmation nor a cancellation.
    void AskYesNo(const std::string&, const std::string&, ::UI::ConfirmationNotifier) override {}
    void Tell(const std::string&) override {}
    void ShowLoadingSpinner() override {}
    void HideLoadingSpinner() override {}
    bool OpenScreen(std::string_view, const ::ScreenManager::ViewData&) override { return false; }
    void CloseAllScreens() override {}
    void SpawnReward(RewardParticle, Platform::Vector2, int) override {}
};

SilentPort& Silent() {
    static SilentPort silent;
    return silent;
}

IPlayerPort*& Installed() {
    static IPlayerPort* installed = nullptr;
    // The comma expression makes the Register call part of a static's initialiser, so the reset to
    // null is registered once, on first use.
    static const bool registered = (Platform::StaticResets::Register([] { Installed() = nullptr; }), true);
    (void)registered;
    return installed;
}

}  // namespace

IPlayerPort& PlayerPort::Get() {
    IPlayerPort* port = Installed();
    return port ? *port : Silent();
}

void PlayerPort::Install(IPlayerPort* port) { Installed() = port; }

bool PlayerPort::IsInstalled() { return Installed() != nullptr; }

}  // namespace Architecture
