/*
 * Passes the sound name on to the audio manager with fixed settings.
 */
#include "game/common/play_sound.h"

#include "platform/audio/audio_manager.h"

namespace Architecture::Core {

void PlaySound::PlayAnSFX(const std::string& name) { Platform::AudioManager::Play(name, 1.0f, 0.0f); }

}  // namespace Architecture::Core
