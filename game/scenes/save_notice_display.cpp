/*
 * Shows the save system's waiting messages in one info popup, first when the component starts and
 * again on each save notice signal. The signal only triggers a look: its text is ignored, and what
 * is shown comes from TakeNotices.
 */
#include "game/scenes/save_notice_display.h"

#include <vector>

#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/architecture/signals/save_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/info_popup.h"
#include "game/vocabulary/view_data.h"
#include "platform/runtime/game_object.h"

namespace Scenes {

namespace {

// Null when there is no architecture, in which case ShowWaiting quietly does nothing.
Architecture::Core::SaveSystem* Saves() {
    auto* architecture = Architecture::Engine::Interface();
    return architecture ? architecture->GetSystem<Architecture::Core::SaveSystem>() : nullptr;
}

}  // namespace

void SaveNoticeDisplay::Start() {
    ShowWaiting();
    // A message is also kept by the save system, so taking the waiting ones shows each once.
    _listener = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnSaveNotice>().AddListener(
        *this, [this](const std::string&) { ShowWaiting(); });
}

// The listener captures a raw this, so the subscription is replaced with an empty one before the
// component goes away.
void SaveNoticeDisplay::OnDestroy() { _listener = {}; }

void SaveNoticeDisplay::ShowWaiting() {
    auto* saves = Saves();
    if (!saves) return;
    const std::vector<std::string> notices = saves->TakeNotices();
    if (notices.empty()) return;
    std::string text;
    // A blank line separates messages: "A" and "B" become "A\n\nB".
    for (const auto& notice : notices) text += (text.empty() ? "" : "\n\n") + notice;
    ScreenManager::ViewManager::OpenPopup<UI::InfoPopup>(ScreenManager::ViewData(text));
}

void BuildSaveNoticeScreen(Platform::GameObject& canvas) {
    Platform::GameObject::Create("SaveNotices", &canvas)->AddComponent<SaveNoticeDisplay>();
}

}  // namespace Scenes
