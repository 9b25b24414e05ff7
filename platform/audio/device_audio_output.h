#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_manager.h"

namespace Platform {

class WindowDevice;

// Plays the audio manager's sounds on the window's device: content/sounds/<name>.wav (or .ogg) at
// the request's volume times its bus's volume, after the request's delay in game time, and the
// music named by content/sounds/sounds.json in a loop at the music master volume.
class DeviceAudioOutput : public AudioManager::Output {
public:
    explicit DeviceAudioOutput(WindowDevice& device);
    ~DeviceAudioOutput() override;

    void Play(const AudioManager::PlayedSound& sound) override;
    void MusicVolumeChanged(float volume) override;
    // Plays the delayed sounds that are due.
    void Update();

private:
    struct Waiting {
        std::string Name;
        float Volume;
        float Pitch;
        double Due;
    };
    void PlayNow(const std::string& name, float volume, float pitch);
    std::string FileOf(const std::string& name) const;
    void LogOnce(const std::string& name, const std::string& why);

    WindowDevice& _device;
    std::string _bus = "Effects";
    std::vector<Waiting> _waiting;
    std::set<std::string> _logged;
};

}  // namespace Platform
