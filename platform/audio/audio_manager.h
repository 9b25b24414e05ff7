#pragma once

#include <map>
#include <string>
#include <vector>

namespace Platform {

// Named sounds, bus volumes and the music playlist's master volume. Every request is recorded;
// while a window is open its output also plays the sounds that content has.
class AudioManager {
public:
    struct PlayedSound {
        std::string Name;
        float Volume = 1;
        float Delay = 0;
        // Playback speed: 1 as recorded, 0.5 an octave lower and twice as long.
        float Pitch = 1;
        // Game time of the request.
        double Time = 0;
    };

    // Where sounds go besides the recorder: the window's speakers.
    class Output {
    public:
        virtual ~Output() = default;
        virtual void Play(const PlayedSound& sound) = 0;
        virtual void MusicVolumeChanged(float volume) = 0;
    };

    static constexpr float DEFAULT_VOLUME = 1.0f;
    static constexpr float MIN_PITCH = 0.0f;
    static constexpr float MAX_PITCH = 3.0f;

    // None (the default) in headless runs; the window installs its own while it is open.
    static void SetOutput(Output* output);

    // The pitch is kept between MIN_PITCH and MAX_PITCH (not a number plays at 1).
    static void Play(const std::string& name, float volume = 1.0f, float delay = 0.0f, float pitch = 1.0f);

    // Volumes are kept between 0 and 1; a bus never set reads DEFAULT_VOLUME.
    static void SetBusVolume(const std::string& bus, float volume);
    static float BusVolume(const std::string& bus);
    static void SetMusicMasterVolume(float volume);
    static float MusicMasterVolume();

    // How many of the latest sounds the record keeps at most.
    static constexpr std::size_t PLAYED_KEPT = 4096;
    // The sounds played since the last clear, oldest first, up to the latest PLAYED_KEPT.
    static const std::vector<PlayedSound>& Played();
    static void ClearPlayed();
    static void Reset();
};

}  // namespace Platform
