/*
 * Looks up the object's button once on waking, while a click plays SoundToPlay without consulting
 * that button.
 */
#include "game/ui/sound_button.h"

#include "platform/audio/audio_manager.h"
#include "platform/runtime/game_object.h"

namespace UI {

void SoundButton::Awake() { _button = GetGameObject()->GetComponent<Platform::Button>(); }

void SoundButton::OnPointerClick(const Platform::PointerEventData& /*data*/) {
    Platform::AudioManager::Play(SoundToPlay, 1);
}

}  // namespace UI
