/*
 * Checks each frame for a finger lifted over the interface and plays one sound for the object then
 * selected in the event system.
 */
#include "game/ui/ui_sound_manager.h"

#include "game/common/helper.h"
#include "game/ui/sound_button.h"
#include "platform/audio/audio_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/event_system.h"

namespace UI {

namespace {
bool PrimaryReleasedThisFrame() {
    // The count is tested first because touch 0 exists only while there is a touch. Lifting a
    // second finger makes no sound.
    return Platform::Input::TouchCount() > 0 && Platform::Input::GetTouch(0).Phase == Platform::TouchPhase::Ended;
}
}  // namespace

void UISoundManager::Update() {
    if (!Architecture::Core::Helper::IsPointerOverUIObject() || !PrimaryReleasedThisFrame()) return;
    Platform::GameObject* selected = Platform::EventSystem::CurrentSelectedGameObject();
    if (!selected) return;
    _soundButton = selected->GetComponent<SoundButton>();
    _button = selected->GetComponent<Platform::Button>();
    // The object's own sound takes precedence over the click, and only the click depends on the
    // button being interactable.
    if (_soundButton) {
        Platform::AudioManager::Play(_soundButton->SoundToPlay);
    } else if (_button && _button->IsInteractable()) {
        Platform::AudioManager::Play("click");
    }
}

}  // namespace UI
